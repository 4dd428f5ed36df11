/*
 * Keeps the one output that sounds are played through, as a plain pointer without ownership.
 */
#include "orvane/engine/audio/sound_output.h"

namespace Orvane {
namespace {

SoundOutput* currentOutput = nullptr;

}  // namespace

SoundOutput* SoundOutput::current() {
    return currentOutput;
}

void SoundOutput::SetCurrent(SoundOutput* output) {
    currentOutput = output;
}

}  // namespace Orvane
