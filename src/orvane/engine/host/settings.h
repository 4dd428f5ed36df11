#pragma once

#include <cstdint>
#include <string>

#include "orvane/base/reflection/reflect.h"

namespace Orvane {

/// What differs from game to game and must not stand in source text. The host fills Current()
/// before the game starts; from then on any thread may read it.
struct Settings {
    /// Of the protected configuration files; shared with whatever writes them.
    std::string passPhrase;
    /// Save files can be read only with the password that wrote them, so a game never changes it.
    std::string savePassword = "ravoltin482";
    /// Every byte of a bundle is stored XOR-ed with it.
    std::uint8_t bundleKey = 64;
    /// The Ed25519 key that checks content manifests, as 64 hexadecimal digits.
    std::string contentPublicKey;

    std::string storeUrl;
    std::string agreementUrl;
    std::string privacyUrl;

    static Settings& Current();

    /// From a JSON file. Raises an IoError or, also for a misspelt name, a FormatError.
    static Settings Load(const std::string& path);

    ORVANE_DESCRIBE(Settings, (),
                    (passPhrase, savePassword, bundleKey, contentPublicKey, storeUrl, agreementUrl,
                     privacyUrl));
};

}  // namespace Orvane
