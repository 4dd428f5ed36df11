/*
 * Loads an encrypted text asset, decrypts it and passes it to a parser, then signals the end
 * whether or not that worked.
 */
#include "orvane/content/config/protected_config.h"

#include "orvane/content/assets/assets_manager.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/engine/host/log.h"

namespace Orvane::Config {

void Detail::LoadProtectedText(std::string key, Action<std::string_view> parse, Action<> whenOver) {
    AssetsKit::AssetsManager::Instance().LoadAssetAsync<TextAsset>(
        key, true, [key, parse, whenOver](const std::shared_ptr<TextAsset>& asset) {
            Log::Guarded(key, [&] {
                // Raised inside the guard, so a missing file is logged under the key just like a
                // text that cannot be parsed.
                if (!asset) throw IoError("the content has no such file");
                parse(
                    Core::FileProtectionUtil::DeEncrypt(Core::EncryptType::SHA256, asset->text()));
            });
            whenOver();
        });
}

}  // namespace Orvane::Config
