#pragma once

// The per-file progress bar of the job view, as the checksum engines move it.
class FileProgress {
public:
    virtual ~FileProgress() = default;
    // True for the normal bar, false for the marquee style that shows no position.
    virtual bool ShowsPosition() const = 0;
    virtual void SetPosition(int percent) = 0;
};
