/*
 * Loads the listed guides, keeps the unfinished ones in a table by id and passes their events on
 * to its own listeners. Init has to fill the table before StartUp can run the triggers or
 * TryTiggerGuide can find a guide. A guide that stops leaves the table. The running ones are also
 * held in the order of their start, with curGuid as the latest, and the back key is switched as
 * steps start and stop.
 */
#include "orvane/ui/guide/guide_manager.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "orvane/base/text/strings.h"
#include "orvane/content/assets/assets_manager.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/content/config/save_config.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/core/text/splite_key.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/touch/touch_util.h"

namespace Orvane::UIKit {
namespace {

std::shared_ptr<TextAsset> LoadText(std::string_view key) {
    return AssetsKit::AssetsManager::Instance().LoadAssetSync<TextAsset>(key);
}

// The first id is repeated to close the ring: 3 and 5 are logged as "3 -> 5 -> 3". The ring must
// not be empty.
void LogRing(std::span<const int> ring) {
    std::string names;
    for (const int id : ring) names += Format("{0} -> ", id);
    Core::LogUtil::LogErrorFormat(
        "GuideManager", "The guides {0}{1} wait on each other by preID, and none can ever start",
        names, ring.front());
}

std::shared_ptr<GuideObject> LoadGuide(std::string_view key) {
    const auto file = LoadText(key);
    // GetGuides catches this, logs it with the file's key and goes on.
    if (!file) throw MissingKeyError("There is no such file");
    return std::make_shared<GuideObject>(
        Core::FileProtectionUtil::DeEncrypt(Core::EncryptType::SHA256, file->text()));
}

}  // namespace

Core::AsyncProcess GuideManager::Init(Core::AsyncProcess process) {
    process.SetCompelete(false);
    DataKit::DBManager::InitDB(Config::SaveConfig::Save_PlayerGuideData, SaveLocation::Cache);
    isOpenGuide = true;
    InitUnFisnishedGuides();
    // Loading is synchronous, so the process is already complete when it is returned.
    process.SetCompelete(true);
    return process;
}

void GuideManager::InitUnFisnishedGuides() {
    for (const auto& guide : GetGuides(GuideType::UnFinished)) {
        guide->AddOnStartListener({this, &GuideManager::OnGuidStart})
            .AddOnStepStartListener({this, &GuideManager::OnStepStart})
            .AddOnStepStopListener({this, &GuideManager::OnStepStop})
            .AddOnStopListener({this, &GuideManager::OnGuidStop});
        guides_.Add(guide->data.id, guide);
    }
    // Only once the table is full, since a guide may wait on one that is listed after it.
    LogWaitingRings();
}

void GuideManager::LogWaitingRings() const {
    // Each guide waits on one at most, so every walk along preIDs ends, or runs into a ring.
    std::map<int, int> walkOf;
    for (int walk = 0; const auto& [first, unused] : guides_) {
        std::vector<int> path;
        for (int id = first;;) {
            if (const auto seen = walkOf.find(id); seen != walkOf.end()) {
                // An id seen in this same walk closes a ring; one from an earlier walk was dealt
                // with then, so a ring is logged once. If 1 waits on 2, 2 on 3 and 3 on 2, a walk
                // from 1 has the path 1, 2, 3 and meets 2 again. The ring is cut from the path at
                // 2, which leaves out 1, as it only leads there.
                if (seen->second == walk) LogRing({std::ranges::find(path, id), path.end()});
                break;
            }
            walkOf.emplace(id, walk);
            path.push_back(id);
            // Those that are done, or not listed, are not waited on.
            const int waitsOn = (*guides_.Find(id))->data.preID;
            if (waitsOn <= 0 || !guides_.Find(waitsOn)) break;
            id = waitsOn;
        }
        ++walk;
    }
}

bool GuideManager::IsAnyGuideRunning() const {
    return std::ranges::any_of(guides_,
                               [](const auto& entry) { return entry.second->IsRunning(); });
}

// Builds new objects at each call, so these are not the ones in the table and carry none of the
// manager's listeners.
std::vector<GuideManager::GuidePtr> GuideManager::GetGuides(GuideType type) const {
    const auto list = LoadText(Config::GuideConfig::guideList);
    if (!list) return {};

    std::vector<GuidePtr> guides;
    std::set<int> ids;
    for (const auto& piece : Strings::Split(list->text(), Core::SpliteKey::splite2)) {
        const auto key = Format("{0}{1}.json", Config::GuideConfig::guideFile, piece);
        // Inside the loop, so that a bad file costs only its own guide.
        try {
            auto guide = LoadGuide(key);
            // Checked before the filter, so an id also counts as taken when its first guide is not
            // of the wanted type. The guide listed first keeps it.
            if (!ids.insert(guide->data.id).second) {
                throw DuplicateKeyError(Format("The id {0} is taken", guide->data.id));
            }
            // Names the one type that shuts this guide out; a type that is neither of the two lets
            // every guide through.
            const auto unwanted = guide->IsFinished() ? GuideType::UnFinished : GuideType::Finished;
            if (type != unwanted) guides.push_back(std::move(guide));
        } catch (...) {
            Core::LogUtil::LogErrorFormat("GuideManager", "{0} is skipped: {1}", key,
                                          MessageOf(std::current_exception()));
        }
    }
    return guides;
}

void GuideManager::StartUp() {
    // From a copy: a guide may run to its end, and leave the table, inside Run.
    for (const auto guides = guides_; const auto& [id, guide] : guides) {
        if (guide->trigger) guide->trigger->Run();
    }
}

void GuideManager::TryTiggerGuide(int id) {
    // A guide that has stopped is no longer in the table, so its id does nothing here.
    if (const auto guide = GetGuide(id)) guide->Start();
}

GuideManager::GuidePtr GuideManager::GetGuide(int id) const {
    const auto* guide = guides_.Find(id);
    return guide ? *guide : nullptr;
}

void GuideManager::ShowGuideMask(float maskAlpha) {
    const auto mask = UIRoot::MGuideMask();
    // A mask that is already showing keeps its alpha. Otherwise the alpha is set before
    // activation, so that the old one is not seen.
    if (mask->isLive()) return;
    mask->SetAlpha(maskAlpha);
    mask->sceneObject().SetActive(true);
}

void GuideManager::SetGuideMaskActive(bool value) {
    UIRoot::MGuideMask()->sceneObject().SetActive(value);
}

void GuideManager::ClearAllGuidListener() {
    onGuidStart.Clear();
    onGuidStop.Clear();
    onGuidStepStart.Clear();
    onGuidSetpStop.Clear();
}

void GuideManager::OnGuidStart(GuideObject& guide) {
    curGuid = guide.shared_from_this();
    // A guide that starts again moves to the end instead of being listed twice.
    std::erase(running_, curGuid);
    running_.push_back(curGuid);
    onGuidStart(guide);
}

void GuideManager::OnGuidStop(GuideObject& guide) {
    // Another guide may still run, and the game ends its Talk steps through curGuid.
    std::erase_if(running_, [&](const GuidePtr& each) { return each.get() == &guide; });
    // If 1 and then 2 started, the end of 2 makes 1 current again.
    curGuid = running_.empty() ? nullptr : running_.back();
    // Before the listeners are told, so that GetGuide no longer finds it when they ask.
    guides_.erase(guide.data.id);
    onGuidStop(guide);
}

void GuideManager::OnStepStart(IGuideStep& step) {
    TouchUtil::EnableEscape(false);
    onGuidStepStart(step);
}

void GuideManager::OnStepStop(IGuideStep& step) {
    // The back key stays off while a step of another guide runs.
    const auto isOtherStepRunning = [&](const auto& entry) {
        const auto& [id, guide] = entry;
        // The step's own guide is left out: if it goes on to another step, OnStepStart turns the
        // key off again.
        return guide->IsRunning() && guide.get() != step.guide.get() && guide->curretnStep &&
               !guide->curretnStep->isDone();
    };
    // Comes before the listeners, since one of them may start a step, and the key must then stay
    // off.
    if (std::ranges::none_of(guides_, isOtherStepRunning)) TouchUtil::EnableEscape(true);
    onGuidSetpStop(step);
}

}  // namespace Orvane::UIKit
