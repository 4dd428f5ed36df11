#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/base/errors.h"
#include "orvane/base/reflection/enum_names.h"

namespace Orvane {

/// Names and values in order; a name may repeat.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value of that name, in any letter case.
std::optional<std::string> FindHeader(const WebHeaders& headers, std::string_view name);

/// What is known of an answer before its body.
struct WebHead {
    /// 0 when nothing answered; 200 for a file that could be read.
    int status = 0;
    WebHeaders headers;
    /// Where in the resource the body begins: 0 unless a range was asked for and granted.
    std::int64_t offset = 0;
    /// Of the whole resource, when announced; a refused range (416) may announce it too.
    std::optional<std::int64_t> totalLength;
    /// Of this body, when announced.
    std::optional<std::int64_t> contentLength;
};

enum class WebOutcome {
    /// A whole answer with a 2xx status.
    Success,
    /// A whole answer with any other status.
    HttpError,
    /// No answer, or one that broke off; also an untrusted certificate and a missing file.
    ConnectionError,
    TimedOut,
    /// The request could not be sent, the body was too long, or the sink raised an error.
    Rejected,
    Cancelled,
};
ORVANE_DESCRIBE_ENUM(WebOutcome, Success, HttpError, ConnectionError, TimedOut, Rejected, Cancelled)

struct WebResponse : WebHead {
    WebOutcome outcome = WebOutcome::Cancelled;
    /// Empty when the request has a sink.
    std::string body;
    /// Empty on success.
    std::string error;

    bool isSuccess() const { return outcome == WebOutcome::Success; }
    /// True when a whole answer arrived, whatever its status.
    bool isAnswered() const { return isSuccess() || outcome == WebOutcome::HttpError; }
    /// The body as valid UTF-8, without a byte-order mark.
    std::string text() const;
};

/// For callers that turn a failed request into an error.
class WebError : public IoError {
public:
    using IoError::IoError;
};

}  // namespace Orvane
