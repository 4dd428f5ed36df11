#include "orvane/sdk/http/html_helper.h"

#include <algorithm>

#include "orvane/base/json/json.h"
#include "orvane/engine/web/url.h"
#include "orvane/sdk/bridge/log_tool.h"
#include "orvane/sdk/http/redaction.h"
#include "orvane/sdk/http/thread_helper.h"

namespace SDK::HtmlHelper {

using namespace Orvane;

namespace {

constexpr auto sendFailure = R"({"code":408,"msg":408})";
constexpr auto answerFailure = R"({"code":502,"msg":502})";

/// Checked before any of it is logged, so that no header can forge a line.
WebRequest MakeRequest(std::string method, std::string url, const Headers& header, int timeOut) {
    if (timeOut <= 0) throw ArgumentError("The time-out must be at least 1 millisecond");
    WebRequest request{.url = std::move(url),
                       .method = std::move(method),
                       .headers = WebHeaders(header.begin(), header.end()),
                       .timeout = std::chrono::milliseconds(timeOut)};
    request.Validate();
    return request;
}

/// Before the fragment, which is never sent.
std::string WithQuery(const std::string& url, const ValueMap& param) {
    const auto fragmentStart = std::min(url.find('#'), url.size());
    auto address = url.substr(0, fragmentStart);
    char separator = address.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : param) {
        address += std::exchange(separator, '&');
        address += Format("{0}={1}", Url::Escape(key), Url::Escape(value.ToString()));
    }
    return address + url.substr(fragmentStart);
}

std::string JsonBody(const ValueMap& param) {
    ValueMap members;
    for (const auto& [key, value] : param) {
        if (value.Is<int>() || value.Is<std::int64_t>() || value.Is<bool>() ||
            value.Is<std::string>()) {
            members.Add(key, value);
        }
    }
    return Json::Dump(members);
}

}  // namespace

void Get(const std::string& url, const Callback& suc, const Callback& fail,
         const std::optional<Headers>& header, const std::optional<ValueMap>& param, int timeOut) {
    try {
        if (!header || !param) throw ArgumentError("Get needs both tables, if only empty ones");
        auto request = MakeRequest("GET", WithQuery(url, *param), *header, timeOut);
        LogTool::D(Format("---- Get header:{0}", header->size()));
        for (const auto& [key, value] : *header) {
            LogTool::D("---- Get Key:" + key);
            LogTool::D("---- Get Value:" + Redaction::Header(key, value));
        }
        LogTool::D("---- Get:" + Redaction::Address(url));
        GetTask(std::move(request), suc, fail);
    } catch (const Error& error) {
        LogTool::D(error.what());
        LogTool::D(sendFailure);
        fail(sendFailure);
    }
}

void PostBody(const std::string& url, const Callback& suc, const Callback& fail,
              const std::optional<Headers>& header, const std::optional<ValueMap>& param,
              int timeOut) {
    try {
        LogTool::D("---- HtmHelper PostBody " + Redaction::Address(url));
        auto request = MakeRequest("POST", url, header.value_or(Headers()), timeOut);
        for (const auto& [key, value] : request.headers) {
            LogTool::D("---- HtmHelper PostBody Header " + key + "=" +
                       Redaction::Header(key, value));
        }
        if (!FindHeader(request.headers, "Content-Type")) {
            request.headers.emplace_back("Content-Type", "application/json");
        }
        request.body = JsonBody(param.value_or(ValueMap()));
        LogTool::D("---- HtmHelper PostBody param " + Redaction::Json(*request.body));
        GetTask(std::move(request), suc, fail);
    } catch (const Error& error) {
        LogTool::D(Format("---- HtmHelper PostBody ex {0}", error.what()));
        LogTool::D(Format("---- HtmHelper PostBody exJson {0}", sendFailure));
        fail(sendFailure);
    }
}

std::shared_ptr<WebTransfer> GetTask(WebRequest request, Callback suc, Callback fail) {
    auto onDone = [url = request.url, suc = std::move(suc),
                   fail = std::move(fail)](const WebResponse& response) {
        if (!response.isSuccess()) {
            LogTool::D("-----------HtmHelper Response " + response.error);
            return ThreadHelper::Instance().CallInMain([fail] { fail(answerFailure); });
        }
        auto body = response.text();
        if (LogTool::isLog()) {
            LogTool::D(Format("-----------HtmHelper Response {0} response:{1}",
                              Redaction::Address(url), Redaction::Json(body)));
        }
        ThreadHelper::Instance().CallInMain([suc, body = std::move(body)] { suc(body); });
    };
    return Web::Send(std::move(request), std::move(onDone));
}

}  // namespace SDK::HtmlHelper
