#pragma once

// Where the job engine raises its sound events, so that a test can record them and the
// command line can stay silent.
// Events: 0 wrong checksum, 1 correct, 2 I/O error, 3 skipped, 4 written, 5 task complete.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    // `fromSettings`: the settings dialog's play button asks (the job engine passes false).
    virtual void PlaySoundEvent(int number, bool fromSettings) = 0;
};
