// What the owner of an asset package tells it and lends it.
#pragma once

#include <cstdint>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/engine/package/bundle.h"
#include "orvane/engine/routines/task.h"

namespace Orvane {

/// A bundle's file, with the checksum of its unscrambled content.
struct BundleFile {
    std::string path;
    std::uint32_t crc = 0;
};

/// Opens scrambled bundles. A stream that it hands back belongs to the package. Main thread only.
class IBundleDecryption {
public:
    using Stream = std::shared_ptr<std::streambuf>;

    virtual ~IBundleDecryption() = default;

    virtual std::shared_ptr<Bundle> LoadBundle(const BundleFile& file, Stream& managedStream) = 0;
    virtual Task<std::shared_ptr<Bundle>> LoadBundleAsync(const BundleFile& file,
                                                          Stream& managedStream) = 0;
};

/// Knows which files ship in the app. Asked on any thread.
class IBuiltInQuery {
public:
    virtual ~IBuiltInQuery() = default;

    virtual bool IsBuiltIn(std::string_view packageName, std::string_view fileName,
                           std::string_view fileCRC) const = 0;
};

/// Knows where a file is downloaded from. Asked on any thread.
class IRemoteAddresses {
public:
    virtual ~IRemoteAddresses() = default;

    virtual std::string MainAddress(std::string_view fileName) const = 0;
    virtual std::string FallbackAddress(std::string_view fileName) const = 0;
};

struct PackageOptions {
    /// Without it the package is offline: it serves what ships in the app and asks no server.
    std::shared_ptr<IRemoteAddresses> remote;
    /// Without it an online package downloads every file.
    std::shared_ptr<IBuiltInQuery> builtInQuery;
    /// Without it scrambled bundles cannot be opened.
    std::shared_ptr<IBundleDecryption> decryption;
    /// A version is complete once the bundles of these tags, and those without tags, are in.
    std::vector<std::string> startUpTags;
};

}  // namespace Orvane
