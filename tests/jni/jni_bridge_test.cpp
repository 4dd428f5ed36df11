#include "orvane/platform/jni/jni_bridge.h"

#include <thread>

#include <gmock/gmock.h>

#include "orvane/base/json/json.h"
#include "orvane/engine/plugin/plugins.h"
#include "orvane/sdk/sdk_manager.h"

#include "support/expect_error.h"
#include "support/frames.h"

namespace Orvane::Testing {
namespace {

using namespace SDK;
using namespace SDK::SDKManager;

/// A process can have one machine, and it stays to the end.
JavaVM& StartJava() {
    static JavaVM* const machine = [] {
        char classPath[] = "-Djava.class.path=" ORVANE_TEST_JAR;
        char checks[] = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath}, {checks}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
        JavaVM* made = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&made, &env, &arguments) != JNI_OK) throw Error("Java did not start");
        return made;
    }();
    return *machine;
}

class JniBridgeTest : public testing::Test {
protected:
    JniBridgeTest() { Plugins::SetBridge(bridge); }

    void ExpectCalls(std::string_view calls) {
        EXPECT_EQ(probe->CallForText("takeCalls", {}), calls);
    }

    /// A callback that notes its name and what it was given.
    auto Hear(std::string name) {
        return [this, name](const auto& result) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard += name + ":" + Json::Write(result);
        };
    }

    /// Without `expected`, the text is a whole record and must come back as it is.
    void ExpectMessage(std::string method, std::string text, std::string callback,
                       PluginText expected = {}) {
        SCOPED_TRACE(method);
        heard.clear();
        probe->Call("postFromThread", std::vector<PluginArgument>{method, text});
        EXPECT_EQ(heard, "");
        StepFrames();
        EXPECT_EQ(heard, callback + ":" + expected.value_or(text));
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    const std::shared_ptr<JniBridge> bridge = std::make_shared<JniBridge>(StartJava());
    const std::unique_ptr<PluginObject> probe = bridge->Bind("probe.Probe", "Instance");
    std::string heard;
};

TEST_F(JniBridgeTest, CarriesEveryCallAndMessageOfTheSixServices) {
    Init();

    const auto account = MyAccountSDK();
    account->Login(E_Channel::Google, std::nullopt, Hear("login"), Hear("fail"));
    account->BindAccount(E_Channel::IOS, "u", "t", "s", Hear("bind"), Hear("fail"));
    account->UnBindAccount(E_Channel::TapTap, "u", "t", "s", Hear("unbind"), Hear("fail"));
    ExpectCalls("login[Google, null]bindAccount[IOS, u, t, s]unBindAccount[TapTap, u, t, s]");
    account->SaveArchive(E_Channel::None, "p", "t", "a",
                         {.totalCup = 9, .T1 = 1, .T5 = 5, .T6 = 6, .T2 = 2, .T3 = 3, .T7 = 7},
                         Hear("saved"), Hear("fail"));
    account->GetArchive(E_Channel::Facebook, "p", "t", Hear("archive"), Hear("fail"));
    account->LoginOut(static_cast<E_Channel>(7), Hear("out"));
    ExpectCalls(
        "saveArchive[None, p, t, a, 9, 1, 5, 6, 2, 3, 7]getArchive[Facebook, p, t]loginOut[7]");
    ExpectMessage("LoginSuccessCallBack",
                  R"({"playerId":"p","uid":"u","secret":"s","token":"t","bagBox":1,"region":2,)"
                  R"("avatar":"😀","tag":"g","channel":"Google","userType":3})",
                  "login");
    ExpectMessage("BindSuccessCallBack", R"({"channel":"IOS","playerId":"p"})", "bind");
    ExpectMessage("UnBindSuccessCallBack", R"({"channel":"TapTap","playerId":"p"})", "unbind");
    ExpectMessage("ArchiveSuccessCallBack",
                  R"({"accountOverview":{"totalCup":9,"T1":1,"T5":5,"T6":6,"T2":2,"T3":3,"T7":7},)"
                  R"("archive":"a","playerId":"p","channel":"None"})",
                  "archive");
    ExpectMessage("AccountFailCallBack", R"({"code":4,"msg":"m","channel":"IOS"})", "fail");
    ExpectMessage("LoginOutCallBack", R"({"channel":"IOS"})", "out");

    const auto ads = MyAdSDK();
    EXPECT_FALSE(ads->IsReady(E_AdType::InterstitialAd));
    EXPECT_TRUE(ads->IsReady(E_AdType::RewardVideoAd));
    ExpectCalls("isReady[InterstitialAd]isReady[RewardVideoAd]");
    ads->ShowInterstitialAd("menu", Hear("interstitial"), Hear("revenue"));
    ads->ShowRewardVideoAd("shop", Hear("reward"), nullptr);
    ExpectCalls("showInterstitialAd[menu]showRewardVideoAd[shop]");
    ExpectMessage("InterstitialAdCallBackState", "42", "interstitial");
    ExpectMessage("RewardVideoAdCallBackState", " 8 ", "reward", "8");
    ExpectMessage("AdRevenueCallBack", "0.25", "revenue");
    ExpectCalls("isLog[]");

    const auto analytics = MyAnalyticsSDK();
    analytics->OnEvent("e", E_AnalyticsType::GA);
    analytics->OnEvent("e", "{}", E_AnalyticsType::RkData);
    ExpectCalls("onEvent[e, GA]onEvent[e, {}, RkData]");
    analytics->OnTrackUserSetOnceEvent("a", E_AnalyticsType::Firebase);
    analytics->OnTrackUserSetEvent("b", E_AnalyticsType::Adjust);
    analytics->OnTrackUserAdd("c", E_AnalyticsType::GA);
    ExpectCalls("onTrackUserSetOnce[a, Firebase]onTrackUserSet[b, Adjust]onTrackUserAdd[c, GA]");

    const auto store = MyIAPSDK();
    store->QueryProductDetails(Hear("details"), Hear("fail"));
    store->Purchase("gem", "d", 600, 2, "t", "p", E_ProductType::subs, "n", Hear("bought"),
                    Hear("fail"), Hear("verified"));
    ExpectCalls("queryProductDetails[]purchase[gem, d, 600, 2, t, p, subs, n]");
    store->QueryInApp("t", E_ChannelId::Google, Hear("owned"), Hear("fail"));
    store->QuerySubs("t", E_ChannelId::Node, Hear("subs"), Hear("fail"));
    store->ConsumeProduct("p", "t", "o", "gem", E_ChannelId::Ali, "k", Hear("consumed"),
                          Hear("last fail"));
    ExpectCalls("queryInApp[t, 20014]querySubs[t, -1]consumeProduct[p, t, o, gem, 20012, k]");
    ExpectMessage("QueryProductDetailsSuccessCallBack",
                  R"({"detailsInfo":[{"productId":"gem","price":0.99,"currencyPrice":"$0.99",)"
                  R"("currencyCode":"USD"}]})",
                  "details");
    ExpectMessage("PurchaseSuccessCallBack",
                  R"({"productId":"gem","orderId":"o","purchaseToken":"k","channel":"c"})",
                  "bought");
    ExpectMessage("QueryPurchasesInAppCallBack",
                  R"({"inAppInfo":[{"productId":"gem","orderId":"o","channelId":20014,"amount":2,)"
                  R"("status":1,"purchaseToken":"k"}]})",
                  "owned");
    ExpectMessage("QueryPurchasesSubsSuccessCallBack",
                  R"({"subsInfo":[{"productId":"vip","orderId":"o","isValidSubs":true,)"
                  R"("subsPaymentState":1,"purchaseToken":"k","isFreeSubscribe":true,)"
                  R"("isOrdinarySubs":false,"isPlusSubscribe":true}]})",
                  "subs");
    ExpectMessage("ConsumeProductSuccessCallBack",
                  R"({"productId":"gem","purchaseToken":"k","playerId":"p"})", "consumed");
    ExpectMessage("VerifyPurchaseCallBack",
                  R"({"productId":"gem","orderId":"o","orderType":"y","payStatus":"paid",)"
                  R"("price":6.5,"currency":"CNY"})",
                  "verified");
    ExpectMessage("IAPFailCallBack", R"({"code":3,"msg":"m","productId":"gem","channel":"c"})",
                  "last fail");

    const auto common = MyCommonSDK();
    common->RevocationUMP();
    common->IsEU(Hear("eu"));
    EXPECT_FALSE(common->IsLog());
    common->JumpShop("shop://game");
    ExpectCalls("revocationUMP[]isEU[]isLog[]jumpStore[shop://game]");
    common->Review();
    common->HideSplash();
    common->RestartApp();
    common->NetworkSettings();
    common->GetNoticeContent(Hear("notices"), Hear("no notices"));
    ExpectCalls("review[]hideSplash[]restartApp[]getNoticeContent[]");
    ExpectMessage("IsEU", " TRUE ", "eu", "true");
    ExpectMessage("NoticeSucceedCallBack",
                  R"({"Items":[{"ID":1,"Sort":2,"Title":"t","Body":"b"}]})", "notices");
    ExpectMessage("NoticeFailCallBack", R"({"code":5,"msg":"m"})", "no notices");

    EXPECT_EQ(MyPlatformInfo()->GetInfo().deviceId, "phone 📱");
}

TEST_F(JniBridgeTest, PassesAnyTextAndChoosesAmongOverloadsFromAnyThread) {
    const auto ask = [&](std::string_view method, PluginArgument argument) {
        return probe->CallForText(method, {&argument, 1});
    };
    EXPECT_EQ(ask("codePoints", std::string("é\0😀", 7)), "[233, 0, 128512]");
    EXPECT_EQ(ask("codePoints", PluginText()), std::nullopt);
    EXPECT_EQ(ask("kindOf", PluginText()), "text");
    std::jthread([&] { EXPECT_EQ(ask("kindOf", 1), "number"); }).join();
}

TEST_F(JniBridgeTest, RaisesWhatGoesWrongInJavaAndGoesOn) {
    EXPECT_ERROR(bridge->Bind("probe.Missing", "Instance"), PluginError, "NoClassDefFoundError");
    EXPECT_ERROR(bridge->Bind("probe.Probe", "Missing"), PluginError, "NoSuchFieldException");
    EXPECT_ERROR(bridge->Bind("probe.Probe", "Unset"), PluginError, "the field is null");
    EXPECT_ERROR(probe->Call("codePoints", std::vector<PluginArgument>{1}), PluginError, "no such");
    EXPECT_ERROR(probe->CallForFlag("takeCalls", {}), PluginError, "no boolean");
    EXPECT_ERROR(probe->CallForText("hashCode", {}), PluginError, "no text");
    EXPECT_ERROR(probe->Call("fail", {}), PluginError,
                 "probe.Probe.fail: java.lang.IllegalStateException: the store is closed");
    ExpectCalls("");
}

}  // namespace
}  // namespace Orvane::Testing
