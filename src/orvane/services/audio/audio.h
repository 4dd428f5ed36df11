#pragma once

#include "orvane/engine/audio/audio_source.h"
#include "orvane/services/pools/recyclable_component.h"
#include "orvane/services/time/time_task.h"

namespace Orvane::AudioKit {

/// Heard alike everywhere, or from the player's place.
enum class AudioPlayMode { Global, Local };
ORVANE_DESCRIBE_ENUM(AudioPlayMode, Global, Local)

/// Plays one clip of the content on an object of its own, and recycles itself when that has played.
///
///     Audio::Allocate("Click.ogg").SetVolume(Audio::volume).Play();
///
/// A pooled player keeps its volume, loop, mute and play mode for its next user. Main thread only.
class Audio : public AssetsKit::RecyclableComponent<Audio> {
public:
    /// The game's setting, for callers to pass to SetVolume: no player applies it by itself.
    static float volume;

    static Audio& Allocate(const std::string& name,
                           AssetsKit::RecycleMode recycleMode = AssetsKit::RecycleMode::Recycle);

    Audio& SetVolume(float value);
    /// Before Play. A looping player goes on until Stop.
    Audio& SetLoop(bool value);
    Audio& SetMute(bool value);
    /// The distances are those of AudioSource, and count only for Local.
    Audio& SetPlayMode(AudioPlayMode value, float minDis = 1, float maxDis = 500);
    /// Replaces the one before it, and lasts until Stop.
    Audio& AddOnPlayCompleteListener(Action<> value);

    /// From the beginning, in place of any play under way. At the end, in unscaled time, come the
    /// listener, `callBack` and Stop. A missing clip is logged, and ends in the next frame.
    void Play(Action<Audio&> callBack = {});
    /// `pos` is in the world.
    void Play(Vector3 pos);
    void Play(Transform* parent, Vector3 pos);

    virtual void Pause();
    virtual void UnPause();
    /// Recycles the player and calls no listener. Until it is allocated again, it ignores Play and
    /// Stop.
    void Stop();

    AudioSource& audioSource() const { return *audioSource_; }
    AudioPlayMode playMode() const;

    Pool::PoolType poolType() const override { return Pool::PoolType::Audio; }
    void OnCreate() override;
    /// A player takes no reference to its clip, and so has none to give back.
    void Release() override {}

protected:
    void OnEnabled() override {
        isStopped_ = false;
        ++uses_;
    }
    void OnRecycle() override {}
    void OnDispose() override;

private:
    void Finish(const Action<Audio&>& callBack);
    void DropTimer();

    Handle<AudioSource> audioSource_;
    TimeKit::TimeTask::Ptr timeTask_;
    Action<> onPlayComplete_;
    bool isStopped_ = false;
    /// Counts the allocations and the plays, so that the end of a play sees whether a listener has
    /// handed the player to another.
    unsigned uses_ = 0;
};

}  // namespace Orvane::AudioKit
