#include "orvane/net/socket/byte_buffer.h"

#include <limits>

#include <boost/endian/conversion.hpp>

#include "orvane/base/text/format.h"
#include "orvane/base/text/utf8.h"

namespace Orvane::NetKit {
namespace {

template <class T>
constexpr auto wireOrder =
    std::is_floating_point_v<T> ? boost::endian::order::big : boost::endian::order::little;

template <class Count>
Count CountOf(std::string_view bytes) {
    constexpr std::size_t limit = std::numeric_limits<Count>::max();
    if (bytes.size() > limit) {
        throw RangeError(
            Format("A field of {0} bytes is over the limit of {1}", bytes.size(), limit));
    }
    return static_cast<Count>(bytes.size());
}

}  // namespace

EndOfDataError::EndOfDataError(std::size_t neededSize, std::size_t size)
    : FormatError(
          Format("The message ends after {0} bytes, where {1} are needed", size, neededSize)),
      neededSize_(neededSize) {}

ByteBuffer::ByteBuffer(std::string data)
    : mode_(Mode::Reading), bytes_(std::move(data)), source_(bytes_) {}

ByteBuffer ByteBuffer::Over(std::string_view data) {
    return {Borrowed(), data};
}

void ByteBuffer::Require(Mode mode) const {
    if (mode_ == mode) return;
    throw InvalidOperationError(mode_ == Mode::Closed    ? "The buffer is closed"
                                : mode_ == Mode::Reading ? "The buffer is for reading"
                                                         : "The buffer is for writing");
}

void ByteBuffer::Put(std::string_view bytes) {
    Require(Mode::Writing);
    bytes_ += bytes;
}

std::string_view ByteBuffer::Take(std::size_t count) {
    Require(Mode::Reading);
    if (count > source_.size() - position_) throw EndOfDataError(position_ + count, source_.size());
    position_ += count;
    return source_.substr(position_ - count, count);
}

template <class T>
void ByteBuffer::PutNumber(T value) {
    unsigned char bytes[sizeof(T)];
    boost::endian::endian_store<T, sizeof(T), wireOrder<T>>(bytes, value);
    Put({reinterpret_cast<const char*>(bytes), sizeof(T)});
}

template <class T>
T ByteBuffer::TakeNumber() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(Take(sizeof(T)).data());
    return boost::endian::endian_load<T, sizeof(T), wireOrder<T>>(bytes);
}

// clang-format off
void ByteBuffer::WriteByte(std::uint8_t value) { PutNumber(value); }
void ByteBuffer::WriteShort(std::uint16_t value) { PutNumber(value); }
void ByteBuffer::WriteInt(std::int32_t value) { PutNumber(value); }
void ByteBuffer::WriteLong(std::int64_t value) { PutNumber(value); }
void ByteBuffer::WriteFloat(float value) { PutNumber(value); }
void ByteBuffer::WriteDouble(double value) { PutNumber(value); }

std::uint8_t ByteBuffer::ReadByte() { return TakeNumber<std::uint8_t>(); }
std::uint16_t ByteBuffer::ReadShort() { return TakeNumber<std::uint16_t>(); }
std::int32_t ByteBuffer::ReadInt() { return TakeNumber<std::int32_t>(); }
std::int64_t ByteBuffer::ReadLong() { return TakeNumber<std::int64_t>(); }
float ByteBuffer::ReadFloat() { return TakeNumber<float>(); }
double ByteBuffer::ReadDouble() { return TakeNumber<double>(); }
// clang-format on

void ByteBuffer::WriteString(std::string_view text) {
    WriteShort(CountOf<std::uint16_t>(text));
    Put(text);
}

void ByteBuffer::WriteBytes(std::string_view bytes) {
    WriteInt(CountOf<std::int32_t>(bytes));
    Put(bytes);
}

std::string ByteBuffer::ReadString() {
    return Utf8::Repaired(Take(ReadShort()));
}

std::string ByteBuffer::ReadBytes() {
    const auto count = ReadInt();
    if (count < 0) throw FormatError(Format("A field announces {0} bytes", count));
    return std::string(Take(count));
}

std::string ByteBuffer::ToBytes() const {
    Flush();
    return bytes_;
}

void ByteBuffer::Flush() const {
    Require(Mode::Writing);
}

void ByteBuffer::Close() {
    mode_ = Mode::Closed;
    source_ = {};
    bytes_ = std::string();
}

}  // namespace Orvane::NetKit
