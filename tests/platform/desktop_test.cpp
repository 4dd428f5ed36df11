#include "orvane/platform/desktop/desktop.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace Orvane {
namespace {

TEST(Desktop, ARefusedPageIsLoggedWithoutItsUserAndPassword) {
    const Testing::LogCapture log;
    Desktop::OpenWebPage("ftp://ann:HIDDEN@127.0.0.1/file");
    EXPECT_THAT(log.errors(), testing::ElementsAre(R"("ftp://***@127.0.0.1/file" is not the )"
                                                   R"(address of a web page)"));
}

}  // namespace
}  // namespace Orvane
