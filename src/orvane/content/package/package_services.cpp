/*
 * Opens asset bundles in two ways and answers whether a file ships with the app. One way reads
 * through an unscrambling stream, the other has the bundle start behind a fixed offset. The direct
 * and the asynchronous form of each share a helper, which the asynchronous one runs on a worker.
 */
#include "orvane/content/package/package_services.h"

#include "orvane/content/package/bundle_stream.h"
#include "orvane/content/package/streaming_assets_helper.h"
#include "orvane/engine/routines/workers.h"

namespace Orvane::AssetsKit {
namespace {

std::shared_ptr<Bundle> ReadStream(std::streambuf& stream, std::uint32_t crc) {
    return std::make_shared<Bundle>(
        Bundle::FromStream(stream, crc, FileStreamDecryption::GetManagedReadBufferSize()));
}

std::shared_ptr<Bundle> ReadAtOffset(const BundleFile& file) {
    return std::make_shared<Bundle>(
        Bundle::FromFile(file.path, file.crc, FileOffsetDecryption::GetFileOffset()));
}

}  // namespace

std::shared_ptr<Bundle> FileStreamDecryption::LoadBundle(const BundleFile& file,
                                                         Stream& managedStream) {
    managedStream = std::make_shared<BundleStream>(file.path);
    return ReadStream(*managedStream, file.crc);
}

Task<std::shared_ptr<Bundle>> FileStreamDecryption::LoadBundleAsync(const BundleFile& file,
                                                                    Stream& managedStream) {
    // Opened before the worker starts, so a file that cannot be opened raises from this call, and
    // managedStream is set by the time the task is returned.
    managedStream = std::make_shared<BundleStream>(file.path);
    return Workers::Run(
        [managedStream, crc = file.crc] { return ReadStream(*managedStream, crc); });
}

std::shared_ptr<Bundle> FileOffsetDecryption::LoadBundle(const BundleFile& file, Stream&) {
    return ReadAtOffset(file);
}

Task<std::shared_ptr<Bundle>> FileOffsetDecryption::LoadBundleAsync(const BundleFile& file,
                                                                    Stream&) {
    // The description is copied, as the caller's reference may be gone when the worker runs.
    return Workers::Run([file] { return ReadAtOffset(file); });
}

constinit std::atomic<bool> GameQueryServices::CompareFileCRC = false;

bool GameQueryServices::IsBuiltIn(std::string_view packageName, std::string_view fileName,
                                  std::string_view fileCRC) const {
    return StreamingAssetsHelper::FileExists(packageName, fileName, fileCRC);
}

}  // namespace Orvane::AssetsKit
