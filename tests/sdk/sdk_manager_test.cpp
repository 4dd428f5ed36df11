#include "orvane/sdk/sdk_manager.h"

#include "orvane/engine/plugin/plugins.h"
#include "orvane/sdk/bridge/log_tool.h"
#include "orvane/sdk/purchase/iap_ua_communication.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/recording_bridge.h"

namespace Orvane::Testing {
namespace {

using namespace SDK;
using namespace SDK::SDKManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SDKManagerTest : public testing::Test {
protected:
    static void Receive(std::string method, std::string text) {
        Plugins::PostMessage("UACommunication", std::move(method), std::move(text));
        StepFrames();
    }
    auto Hear(std::string name) {
        return [this, name](const auto&) { heard.push_back(name); };
    }

    LogCapture log;
    std::vector<std::string> heard;
};

TEST_F(SDKManagerTest, WithoutAPlugInTheServicesOnlyKeepCallbacks) {
    EXPECT_THROW(MyCommonSDK()->HideSplash(), NullError);
    Init();

    EXPECT_FALSE(MyAdSDK()->IsReady(E_AdType::RewardVideoAd));
    EXPECT_EQ(MyPlatformInfo()->GetInfo().deviceId, "");
    MyCommonSDK()->GetNoticeContent(Hear("notices"), nullptr);
    Receive("NoticeSucceedCallBack", R"({"Other":1})");

    EXPECT_THAT(heard, ElementsAre("notices"));
    EXPECT_THAT(log.lines(),
                ElementsAre("SDKMgr SDK InitALLSDK", HasSubstr(R"(===> result:{"Other":1})"),
                            "Orvane ===> SDK: CommonUACommunication === NoticeSucceedCallBack ===> "
                            "noticeSuccess:0"));
}

TEST_F(SDKManagerTest, InitBindsInOrderAndAgainReusesTheReceiverButDropsCallbacks) {
    auto& plugin = RecordingBridge::Install();
    auto& receiver = SceneObject::Create("UACommunication");
    receiver.AddComponent<IAPUACommunication>();
    Init();
    MyPlatformInfo()->GetInfo();
    EXPECT_EQ(MyPlatformInfo()->GetInfo().deviceId, "test-device");
    EXPECT_THAT(
        plugin.bound,
        ElementsAre("veltrane.analytics.AnalyticsManager", "veltrane.ad.AdManager",
                    "veltrane.iap.IAPManager", "veltrane.common.CommonManager",
                    "veltrane.account.AccountManager", "veltrane.platform.PlatformManager"));
    EXPECT_THAT(plugin.calls, ElementsAre("getInfo()", "getInfo()"));

    MyCommonSDK()->IsEU(Hear("eu"));
    Init();
    Receive("IsEU", "true");
    EXPECT_EQ(receiver.components().size(), 4);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SDKManagerTest, ACallbackStaysUntilARequestReplacesItAndAPairIsReplacedWhole) {
    auto& plugin = RecordingBridge::Install();
    Init();

    MyAccountSDK()->Login(E_Channel::Google, "u", Hear("first"), Hear("first failure"));
    MyAccountSDK()->Login(E_Channel::IOS, "u", Hear("half a pair"), nullptr);
    Receive("LoginSuccessCallBack", "{}");
    Receive("LoginSuccessCallBack", "{}");
    MyAccountSDK()->RestartLogin(E_Channel::None, "u", Hear("restart"), Hear("restart failure"));
    Receive("LoginSuccessCallBack", "{}");
    Receive("AccountFailCallBack", "{}");
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("first", "first", "restart", "restart failure"));
    EXPECT_THAT(plugin.calls, ElementsAre("login(Google, u)", "login(IOS, u)"));

    MyIAPSDK()->Purchase("p", {}, 1, 1, {}, {}, E_ProductType::inapp, {}, Hear("half a pair"), {},
                         Hear("verified"));
    MyIAPSDK()->Purchase("p", {}, 1, 1, {}, {}, E_ProductType::inapp, {}, {}, {}, {});
    Receive("PurchaseSuccessCallBack", "{}");
    Receive("VerifyPurchaseCallBack", "{}");
    EXPECT_THAT(heard, ElementsAre("verified"));
}

TEST_F(SDKManagerTest, AMessageOfTheWrongFormIsLoggedAndReachesNoCallback) {
    Init();
    MyAdSDK()->ShowRewardVideoAd("shop", Hear("state"), Hear("revenue"));
    MyCommonSDK()->IsEU(Hear("eu"));
    MyAccountSDK()->LoginOut(E_Channel::None, Hear("out"));

    Receive("RewardVideoAdCallBackState", "8.5");
    Receive("AdRevenueCallBack", "much");
    Receive("IsEU", "yes");
    Receive("LoginOutCallBack", "{");
    Receive("Unheard", "");

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("no ad state"), HasSubstr("no ad revenue"),
                                          HasSubstr("neither true nor false"),
                                          HasSubstr("LoginOutCallBack"), HasSubstr("Unheard")));
}

TEST_F(SDKManagerTest, TheLogSwitchIsReadOnce) {
    auto& plugin = RecordingBridge::Install();
    plugin.flagAnswer = false;
    Init();
    LogTool::D("first");
    plugin.flagAnswer = true;
    LogTool::D("second");
    EXPECT_THAT(log.lines(), ElementsAre("SDKMgr SDK InitALLSDK"));
}

TEST(SDKRecords, HaveTheirTextForms) {
    EXPECT_EQ(DetailsInfo::CreateDetailsInfo("gem", 6).currencyPrice, "￥6");
    EXPECT_EQ(DetailsInfo::CreateDetailsInfo("gem", 0.99).currencyPrice, "￥0.99");
    EXPECT_EQ(ToText(AccountOverview{9, 1, 5, 6, 2, 3, 7}), "9,1,5,6,2,3,7");
    EXPECT_EQ(ToText(NoticeItemm{1, 2, "t", "b"}), "ID=1,Sort=2,Title=t,Body=b");
    EXPECT_EQ(ToText(SubsInfo{"vip", "o", true, 2, "hidden", false, true, false}),
              R"({"productId":"vip","orderId":"o","isValidSubs":True,"subsPaymentState":"2",)"
              R"("isFreeSubscribe":"False","isOrdinarySubs":"True","isPlusSubscribe":"False"})");
}

}  // namespace
}  // namespace Orvane::Testing
