#include <gmock/gmock.h>

#include "orvane/engine/host/application.h"

#include "support/temp_folder.h"

/// The test server's library is not instrumented, so ThreadSanitizer misses the guards of its
/// statics. None of Orvane runs on that server's threads.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Each test has a process, and so a device, of its own.
    const Orvane::Testing::TempFolder persistent;
    Orvane::Application::host().persistentFolder = persistent.path();
    return RUN_ALL_TESTS();
}
