/*
 * Decodes sound files through the host's current SoundOutput, and raises a FormatError when there
 * is none.
 */
#include "orvane/engine/audio/audio_clip.h"

namespace Orvane {

ORVANE_REGISTER(AudioClip);

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetFile& file) {
    auto* output = SoundOutput::current();
    if (!output) throw FormatError("the host has set no sound output to decode it");
    return std::make_shared<AudioClip>(output->Decode(file.bytes));
}

}  // namespace Orvane
