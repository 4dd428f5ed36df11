/*
 * Keeps a Text in the current language by looking its ID up again at each SwitchLanguage event.
 */
#include "orvane/ui/localization/localization.h"

#include "orvane/core/events/event_center.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(Localization);

void Localization::OnCreated() {
    if (!text) text = GetComponent<Text>();
}

void Localization::OnStarted() {
    using namespace EventKit;
    EventCenter::AddListener(OvEventType::Common, OvEventID::SwitchLanguage,
                             {this, &Localization::Refresh});
    // The event tells only of later switches, so the first text is set here.
    Refresh({});
}

void Localization::Refresh(LanguageType) {
    if (text) LocalizationExtension::SetContent(*text, ID);
}

}  // namespace Orvane::UIKit
