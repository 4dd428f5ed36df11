#include "orvane/platform/desktop/desktop.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace Orvane {
namespace {

TEST(Desktop, ARefusedPageIsLoggedWithoutItsCredentials) {
    const Testing::LogCapture log;
    Desktop::OpenWebPage("ftp://ann:HIDDEN@127.0.0.1/file?access_token=HIDDEN&page=2");
    EXPECT_THAT(log.errors(),
                testing::ElementsAre(R"("ftp://***@127.0.0.1/file?access_token=***&page=2" is not )"
                                     R"(the address of a web page)"));
}

}  // namespace
}  // namespace Orvane
