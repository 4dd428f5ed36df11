#pragma once

#include <gmock/gmock.h>

/// Expects `statement` to raise an `ErrorType` whose message holds `text`.
#define EXPECT_ERROR(statement, ErrorType, text) \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<ErrorType>(testing::HasSubstr(text)))
