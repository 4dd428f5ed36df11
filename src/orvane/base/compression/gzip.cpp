/*
 * Packs and unpacks gzip data held in memory, using zlib. Over points a z_stream at the input, and
 * Pump is then called in a loop, each call moving at most 32768 bytes through a block on the stack
 * into the output. The input is not copied, so it must stay alive until the loop ends.
 */
#include "orvane/base/compression/gzip.h"

#include <array>
#include <limits>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane::Gzip {
namespace {

// The added 16 makes zlib use the gzip header and trailer instead of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;

using Running = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream Over(std::string_view input) {
    // The cast to uInt below would silently cut a larger size.
    if (input.size() > std::numeric_limits<uInt>::max()) throw RangeError("More than 4 GiB");
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
            .avail_in = static_cast<uInt>(input.size())};
}

/// Appends the next block that `step` makes, and gives the step's status.
int Pump(z_stream& zlib, int (*step)(z_stream*, int), int flush, std::string& output) {
    std::array<char, 32768> block;
    zlib.next_out = reinterpret_cast<Bytef*>(block.data());
    zlib.avail_out = block.size();
    const int status = step(&zlib, flush);
    output.append(block.data(), block.size() - zlib.avail_out);
    zlib.next_out = nullptr;
    return status;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    auto zlib = Over(bytes);
    if (deflateInit2(&zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const Running running(&zlib, deflateEnd);
    // All the input is present, so each call asks to finish. Z_OK then means that the block was
    // filled and more is to come.
    std::string stream;
    while (Pump(zlib, deflate, Z_FINISH, stream) == Z_OK) continue;
    return stream;
}

std::string Decompress(std::string_view stream, std::size_t limit) {
    auto zlib = Over(stream);
    if (inflateInit2(&zlib, gzipWindowBits) != Z_OK) throw std::bad_alloc();
    const Running running(&zlib, inflateEnd);

    std::string bytes;
    while (true) {
        const int status = Pump(zlib, inflate, Z_NO_FLUSH, bytes);
        // Checked after each block and across all members, so the output passes the limit by 32768
        // bytes at most.
        if (bytes.size() > limit) {
            throw FormatError(Format("The gzip stream holds more than {0} bytes", limit));
        }
        if (status == Z_STREAM_END) {
            // Block devices pad a stream with zeros; anything else must be a further member.
            const auto rest = stream.substr(stream.size() - zlib.avail_in);
            if (rest.find_first_not_of('\0') == rest.npos) return bytes;
            // This leaves next_in and avail_in alone, so the next round starts at the following
            // member.
            inflateReset(&zlib);
        } else if (status != Z_OK) {
            throw FormatError(Format("Bad gzip stream: {0}", zlib.msg ? zlib.msg : "cut short"));
        }
    }
}

}  // namespace Orvane::Gzip
