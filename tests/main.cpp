#include <gmock/gmock.h>

#include "orvane/engine/host/application.h"

#include "support/temp_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Each test has a process, and so a device, of its own.
    const Orvane::Testing::TempFolder persistent;
    Orvane::Application::host().persistentFolder = persistent.path();
    return RUN_ALL_TESTS();
}
