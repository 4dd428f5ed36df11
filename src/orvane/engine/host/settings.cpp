/*
 * Keeps the shared settings in one immortal object and reads others from strict JSON; Load returns
 * its result and leaves Current() untouched.
 */
#include "orvane/engine/host/settings.h"

#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/utf8.h"

namespace Orvane {

Settings& Settings::Current() {
    return Immortal<Settings>();
}

Settings Settings::Load(const std::string& path) try {
    return Json::Read<Settings>(Utf8::FromFileBytes(Files::Read(path)), {.isStrict = true});
} catch (const FormatError& error) {
    // The parser sees only text, so the path is added here.
    throw FormatError(Format("{0}: {1}", path, error.what()));
}

}  // namespace Orvane
