#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvane/base/errors.h"

namespace Orvane::NetKit {

/// A read went past the end of the bytes. On a socket that means that more must arrive first.
class EndOfDataError : public FormatError {
public:
    EndOfDataError(std::size_t neededSize, std::size_t size);

    /// How many bytes the buffer would have had to hold in all.
    std::size_t neededSize() const { return neededSize_; }

private:
    std::size_t neededSize_;
};

/// Writes or reads the fields of one message: integers and counts little-endian, floating-point
/// numbers big-endian. Reading a buffer made for writing, the reverse, and using a closed one raise
/// an InvalidOperationError.
class ByteBuffer {
public:
    /// For writing.
    ByteBuffer() = default;
    /// For reading.
    explicit ByteBuffer(std::string data);
    /// For reading bytes that outlive the buffer, without a copy.
    static ByteBuffer Over(std::string_view data);

    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    void WriteByte(std::uint8_t value);
    void WriteShort(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    /// Raises a RangeError, and writes nothing, for more than 65,535 bytes.
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view bytes);

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    /// Raises a FormatError for a negative count.
    std::string ReadBytes();

    /// How many bytes have been read.
    std::size_t position() const { return position_; }

    /// A copy of everything written so far.
    std::string ToBytes() const;
    /// Writes are never held back, so this only checks that the buffer is for writing.
    void Flush() const;
    void Close();

private:
    enum class Mode { Writing, Reading, Closed };
    struct Borrowed {};

    ByteBuffer(Borrowed, std::string_view data) : mode_(Mode::Reading), source_(data) {}

    void Require(Mode mode) const;
    void Put(std::string_view bytes);
    std::string_view Take(std::size_t count);
    template <class T>
    void PutNumber(T value);
    template <class T>
    T TakeNumber();

    Mode mode_ = Mode::Writing;
    std::string bytes_;
    std::string_view source_;
    std::size_t position_ = 0;
};

}  // namespace Orvane::NetKit
