#include "orvane/sdk/common/common_ua_communication.h"

#include "orvane/base/json/json.h"
#include "orvane/sdk/bridge/log_tool.h"
#include "orvane/sdk/sdk_manager.h"

namespace SDK {

using namespace Orvane;

CommonUACommunication::CommonUACommunication() {
    Accept("IsEU", {this, &CommonUACommunication::IsEU});
    Accept("NoticeSucceedCallBack", {this, &CommonUACommunication::NoticeSucceedCallBack});
    Accept("NoticeFailCallBack", {this, &CommonUACommunication::NoticeFailCallBack});
}

void CommonUACommunication::IsEU(const std::string& state) {
    LogTool::D("CommonUACommunication === IsEU ===> state:" + state);
    SDKManager::MyCommonSDK()->OnEUCallBack(state);
}

void CommonUACommunication::NoticeSucceedCallBack(const std::string& json) {
    LogTool::D("CommonUACommunication === NoticeSucceedCallBack ===> result:" + json);
    const auto notices = Json::Read<NoticeSuccess>(json);
    LogTool::D(Format("CommonUACommunication === NoticeSucceedCallBack ===> noticeSuccess:{0}",
                      notices.Items.size()));
    SDKManager::MyCommonSDK()->OnNoticeSuccessCallBack(notices);
}

void CommonUACommunication::NoticeFailCallBack(const std::string& json) {
    LogTool::D("CommonUACommunication === NoticeFailCallBack ===> result:" + json);
    SDKManager::MyCommonSDK()->OnNoticeFailedCallBack(Json::Read<NoticeFailed>(json));
}

}  // namespace SDK
