#pragma once

// The sound events. The number is the event's place in the settings ("SoundEventRec#" + number)
// and in the settings dialog's list.
enum class SoundEvent {
    WrongChecksum = 0,
    FileCorrect = 1,
    IOError = 2,
    FileSkipped = 3,
    ChecksumWritten = 4,
    TaskComplete = 5
};

// Where the job engine raises its sound events, so that a test can record them and the
// command line can stay silent.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    // `fromSettings`: the settings dialog's play button asks (the job engine passes false).
    virtual void PlaySoundEvent(SoundEvent event, bool fromSettings) = 0;
};
