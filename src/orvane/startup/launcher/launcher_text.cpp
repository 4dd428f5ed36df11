/*
 * Replaces a label's text once, at creation, with the entry under the enum name of the launcher's
 * language.
 */
#include "orvane/startup/launcher/launcher_text.h"

#include "orvane/startup/launcher/launcher_language.h"

namespace Orvane {

ORVANE_REGISTER(LauncherText);

void LauncherText::OnCreated() {
    if (!text) text = GetComponent<Text>();
    const auto found = texts.find(std::string(EnumName(LauncherLanguage())));
    if (text && found != texts.end()) text->SetText(found->second);
}

}  // namespace Orvane
