/*
 * Plays a clip on a pooled or bare player and ends the play by a timer. Play starts the sound and
 * a timer of the clip's length; the timer runs Finish, which calls the listener and the callback
 * and then Stop, which recycles the player. Through uses_ and timeTask_, Finish sees whether
 * either of them has started another play meanwhile.
 */
#include "orvane/services/audio/audio.h"

#include "orvane/core/logging/log_util.h"

namespace Orvane::AudioKit {
namespace {

Audio& TakeFromPool(const std::string& key) {
    const auto pool = Pool::PoolManager::Instance()->GetPool<Audio, Pool::AudioPool<Audio>>(
        Pool::PoolType::Audio, key);
    if (!pool) throw ArgumentError(Format("The key \"{0}\" has no pool of sounds", key));
    if (auto* player = pool->Get()) return *player;
    throw InvalidOperationError(Format("The pool of sounds \"{0}\" gave no player", key));
}

}  // namespace

float Audio::volume = 1;

Audio& Audio::Allocate(const std::string& name, AssetsKit::RecycleMode recycleMode) {
    auto& player = recycleMode == AssetsKit::RecycleMode::Recycle ? TakeFromPool(name)
                                                                  : Pool::MakeBareItem<Audio>(name);
    player.SetRecycleMode(recycleMode);
    return player;
}

void Audio::OnCreate() {
    audioSource_ = &sceneObject().AddComponent<AudioSource>();
    audioSource_->clip = AssetsKit::AssetsManager::Instance().LoadAssetSync<AudioClip>(assetName());
}

Audio& Audio::SetVolume(float value) {
    audioSource_->volume = value;
    return *this;
}

Audio& Audio::SetLoop(bool value) {
    audioSource_->loop = value;
    return *this;
}

Audio& Audio::SetMute(bool value) {
    audioSource_->mute = value;
    return *this;
}

Audio& Audio::SetPlayMode(AudioPlayMode value, float minDis, float maxDis) {
    audioSource_->isPositional = value == AudioPlayMode::Local;
    if (audioSource_->isPositional) {
        audioSource_->minDistance = minDis;
        audioSource_->maxDistance = maxDis;
    }
    return *this;
}

AudioPlayMode Audio::playMode() const {
    return audioSource_->isPositional ? AudioPlayMode::Local : AudioPlayMode::Global;
}

Audio& Audio::AddOnPlayCompleteListener(Action<> value) {
    onPlayComplete_ = std::move(value);
    return *this;
}

void Audio::Play(Action<Audio&> callBack) {
    if (isStopped_) return;
    ++uses_;
    // The timer of the play before would otherwise end this one early.
    DropTimer();
    audioSource_->Play();
    const auto& clip = audioSource_->clip;
    // A loop gets no timer and so no Finish; a missing clip goes on to the timer even when
    // looping.
    if (clip && audioSource_->loop) return;

    if (!clip) Core::LogUtil::LogErrorFormat("Audio", "There is no clip {0} to play", assetName());
    // A clip of 2.5 seconds gets a timer of 2.5 and a missing one a timer of 0, so that Finish
    // still runs and recycles the player.
    timeTask_ = TimeKit::TimeTask::Allocate(clip ? clip->length() : 0, 1, false)
                    ->SetIgnoreTimeScale(true)
                    ->AddEndListener({this, [this, callBack] { Finish(callBack); }})
                    ->Start();
}

void Audio::Play(Vector3 pos) {
    transform().SetPosition(pos);
    Play();
}

void Audio::Play(Transform* parent, Vector3 pos) {
    transform().SetParent(parent);
    Play(pos);
}

void Audio::Pause() {
    audioSource_->Pause();
    // Without this the timer would run out during the pause and stop the rest of the clip.
    if (timeTask_) timeTask_->Pause();
}

void Audio::UnPause() {
    audioSource_->Resume();
    if (timeTask_) timeTask_->UnPause();
}

void Audio::Stop() {
    // The exchange sets the mark and tests it at once, so a second Stop cannot recycle the player
    // twice.
    if (isDestroyed() || std::exchange(isStopped_, true)) return;
    audioSource_->Stop();
    onPlayComplete_ = {};
    DropTimer();
    Recycle();
}

void Audio::OnDispose() {
    DropTimer();
    if (audioSource_) audioSource_->clip.reset();
}

void Audio::Finish(const Action<Audio&>& callBack) {
    const auto ended = timeTask_;
    const auto use = uses_;
    // Runs a copy, since the listener may replace or clear the field while it runs.
    Log::Guarded(name(), Action<>(onPlayComplete_));
    // A listener that played the player again, or stopped it and took it from the pool again, has
    // handed it to another play, which this play's callback must not reach.
    if (isDestroyed() || uses_ != use) return;
    Log::Guarded(name(), [&] { callBack(*this); });
    // A callback that called Play has set another timer, or none for a loop, and the player goes
    // on; one that called Stop has left it null.
    if (timeTask_ == ended) Stop();
}

void Audio::DropTimer() {
    if (const auto timer = std::exchange(timeTask_, nullptr)) timer->Stop();
}

}  // namespace Orvane::AudioKit
