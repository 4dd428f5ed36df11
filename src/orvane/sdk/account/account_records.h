// What the account service and the account server answer. JSON keys are the field names.
#pragma once

#include <string>

#include "orvane/base/reflection/reflect.h"
#include "orvane/base/text/format.h"

namespace SDK {

struct AccountLoginInfo {
    std::string playerId;
    std::string uid;
    std::string secret;
    std::string token;
    int bagBox = 0;
    int region = 0;
    std::string avatar;
    std::string tag;
    std::string channel;
    int userType = 0;

    ORVANE_DESCRIBE(AccountLoginInfo, (),
                    (playerId, uid, secret, token, bagBox, region, avatar, tag, channel, userType));
};

struct AccountBindInfo {
    std::string channel;
    std::string playerId;

    ORVANE_DESCRIBE(AccountBindInfo, (), (channel, playerId));
};

struct AccountUnBindInfo {
    std::string channel;
    std::string playerId;

    ORVANE_DESCRIBE(AccountUnBindInfo, (), (channel, playerId));
};

/// The summary of progress that is stored beside a cloud archive.
struct AccountOverview {
    int totalCup = 0;
    int T1 = 0;
    int T5 = 0;
    int T6 = 0;
    int T2 = 0;
    int T3 = 0;
    int T7 = 0;

    std::string ToString() const {
        return Orvane::Format("{0},{1},{2},{3},{4},{5},{6}", totalCup, T1, T5, T6, T2, T3, T7);
    }

    ORVANE_DESCRIBE(AccountOverview, (), (totalCup, T1, T5, T6, T2, T3, T7));
};

struct AccountArchive {
    /// Absent when the answer carries no summary.
    std::optional<AccountOverview> accountOverview;
    std::string archive;
    std::string playerId;
    std::string channel;

    ORVANE_DESCRIBE(AccountArchive, (), (accountOverview, archive, playerId, channel));
};

struct AccountFail {
    int code = 0;
    std::string msg;
    std::string channel;

    ORVANE_DESCRIBE(AccountFail, (), (code, msg, channel));
};

struct AccountLoginOut {
    std::string channel;

    ORVANE_DESCRIBE(AccountLoginOut, (), (channel));
};

/// For a game that asks the account server itself; the service does not use it.
struct AccountRequest {
    struct Data {
        std::string playerId;
        int bagBox = 0;
        int region = 0;
        std::string avatar;
        std::string token;
        std::string tag;

        ORVANE_DESCRIBE(Data, (), (playerId, bagBox, region, avatar, token, tag));
    };

    struct Archive {
        struct ArchiveData {
            std::string archive;
            std::string playerId;

            ORVANE_DESCRIBE(ArchiveData, (), (archive, playerId));
        };

        int code = 0;
        std::string msg;
        std::optional<ArchiveData> data;

        ORVANE_DESCRIBE(Archive, (), (code, msg, data));
    };

    int code = 0;
    std::string msg;
    std::string err;
    std::optional<Data> data;

    ORVANE_DESCRIBE(AccountRequest, (), (code, msg, err, data));
};

}  // namespace SDK
