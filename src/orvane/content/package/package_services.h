// What the asset manager lends the package when that goes online.
#pragma once

#include <atomic>
#include <string>

#include "orvane/engine/package/package_options.h"

namespace Orvane::AssetsKit {

/// Opens bundles through a BundleStream.
class FileStreamDecryption : public IBundleDecryption {
public:
    static constexpr std::size_t GetManagedReadBufferSize() { return 1024; }

    std::shared_ptr<Bundle> LoadBundle(const BundleFile& file, Stream& managedStream) override;
    Task<std::shared_ptr<Bundle>> LoadBundleAsync(const BundleFile& file,
                                                  Stream& managedStream) override;
};

/// For bundles that are stored plain behind some leading bytes. Start-up does not use it.
class FileOffsetDecryption : public IBundleDecryption {
public:
    static constexpr std::uint64_t GetFileOffset() { return 32; }

    std::shared_ptr<Bundle> LoadBundle(const BundleFile& file, Stream& managedStream) override;
    Task<std::shared_ptr<Bundle>> LoadBundleAsync(const BundleFile& file,
                                                  Stream& managedStream) override;
};

class GameQueryServices : public IBuiltInQuery {
public:
    /// Whether a built-in file must also have the checksum that is asked for.
    static std::atomic<bool> CompareFileCRC;

    bool IsBuiltIn(std::string_view packageName, std::string_view fileName,
                   std::string_view fileCRC) const override;
};

class RemoteServices : public IRemoteAddresses {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : defaultHostServer_(std::move(defaultHostServer)),
          fallbackHostServer_(std::move(fallbackHostServer)) {}

    std::string MainAddress(std::string_view fileName) const override {
        return Format("{0}/{1}", defaultHostServer_, fileName);
    }
    std::string FallbackAddress(std::string_view fileName) const override {
        return Format("{0}/{1}", fallbackHostServer_, fileName);
    }

private:
    std::string defaultHostServer_;
    std::string fallbackHostServer_;
};

}  // namespace Orvane::AssetsKit
