#pragma once

#include <string>

#include "orvane/engine/scene/scene_object.h"

namespace Game {

/// Hands the module loader the supplementary type metadata that ships in the app's "AOTDlls"
/// folder. What is missing or refused is logged, and never stops start-up.
class AOTDLLLoader : public Orvane::Component {
public:
    /// Loads the files that "AOTDLL.txt" names, between "#" signs, one after the other.
    Orvane::Routine InitDll();
    Orvane::Routine LoadDll(std::string dll);
};

}  // namespace Game
