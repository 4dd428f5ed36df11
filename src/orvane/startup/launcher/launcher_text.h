#pragma once

#include <map>
#include <string>

#include "orvane/engine/canvas/text.h"

namespace Orvane {

/// A text of the launcher's scene in the launcher's language, for a label that shows before any
/// content, and so the game's text table, is there. Main thread only.
class LauncherText : public Component {
public:
    /// By language name. In a language that it lacks, the label keeps the scene's text.
    std::map<std::string, std::string> texts;
    /// Left unset, the one on the same object.
    Handle<Text> text;

protected:
    void OnCreated() override;

    ORVANE_DESCRIBE(LauncherText, (Component), (texts, text));
};

}  // namespace Orvane
