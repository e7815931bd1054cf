#pragma once

#include "platform/FileAttributes.h"
#include "platform/FileDescriptor.h"
#include "records/HashKind.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Reads the files a job will hash next on worker threads, so that every core hashes while the
// job's own thread goes through the queue and shows one entry after the other in its order.
// The job plans the entries it is sure to hash, in queue order and never more than Capacity
// ahead; the workers take them in that order and leave in each entry's slot its checksum, or
// the note that reading failed. Workers touch nothing but the files and the slots: they never
// see the program's state, the log or the window. MD5 entries are hashed side by side in the
// lanes of a worker's vector registers where the CPU has them (Md5Lanes). Memory stays at
// one block per worker, or per lane, and a few slots.
class ReadAhead {
public:
    // `workers` threads reading blocks of `crcBlock` bytes for CRC-32 and `md5Block` for the
    // digests (MD5 and the longer ones).
    ReadAhead(std::size_t workers, std::size_t crcBlock, std::size_t md5Block);
    // Every worker stops within one block and is gone when this returns.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Whether another entry may be planned now.
    bool HasRoom() const;
    // Plans queue entry `index` (above every index planned before): the file `name` in the
    // folder `folder`, for the checksum `kind`. A `quick` entry is read in about the time it takes
    // to hand it over: one worker leaves such entries to the job's thread, which reads them
    // itself when no worker has begun them, so that the job's thread is one of the readers and
    // no more threads read than there are workers.
    void Plan(std::size_t index, HashKind kind, const std::string& folder, const std::string& name, bool quick);

    // What the job's thread finds of an entry.
    enum class Stage {
        ReadItYourself, // not planned, or no worker began it in time: the job reads it itself
        Opening,        // a worker is opening it
        Reading,        // a worker reads it; State, Position and Size tell more
        Read,           // its checksum waits in the slot
        Failed,         // it could not be read; the job reads it itself to learn why
    };
    struct Sighting {
        Stage Reached = Stage::ReadItYourself;
        HashKind Kind = HashKind::Crc32;
        FileState State; // of the file as it was opened
        std::int64_t Position = 0;
        std::int64_t Size = 0;
    };
    // The job has come to entry `index`: planned entries before it are given up. Waits up to
    // `wait` for the entry to get further: for a worker to begin it (if none has by then, it is
    // left to the job), to open it or to finish it.
    Sighting Watch(std::size_t index, std::chrono::milliseconds wait);
    // The checksum of an entry Watch found Read, as upper-case hex digits.
    std::string Take(std::size_t index);
    // Gives the entry up: its worker stops within one block, and its result is not kept.
    void Drop(std::size_t index);

    // Blocks until the entry has been read, or has failed or was given up; false when it is
    // not planned. For a caller with nothing else to do meanwhile.
    bool WaitUntilDone(std::size_t index);

private:
    enum class SlotStage { Waiting, Opening, Reading, Read, Failed, TakenByJob };
    struct Slot {
        std::size_t Index = 0;
        HashKind Kind = HashKind::Crc32;
        std::string Folder;
        std::string Name;
        bool Quick = false;
        SlotStage Stage = SlotStage::Waiting;
        bool JobDone = false;    // taken, dropped or passed by the job
        bool WorkerBusy = false; // a worker still uses the slot
        FileState State;
        std::int64_t Size = 0;
        std::atomic<std::int64_t> Position{0};
        std::atomic<bool> Stop{false};
        std::string Checksum;
    };

    // Worker `number` (from 0) of the ones started.
    void Work(std::size_t number);
    // Reads the MD5 entries waiting, as many at once as the CPU has lanes for, until none
    // waits and every lane is done.
    void ReadLanes();
    // Settles a slot a worker is done with; `checksum` for a slot read.
    void Settle(Slot& slot, SlotStage stage, std::string checksum = {});
    // Reads the slot's file (outside the lock) and settles its stage.
    void ReadSlot(Slot& slot, std::vector<std::uint8_t>& buffer, std::string& heldPath, FileDescriptor& heldFolder);
    Slot* Find(std::size_t index);
    Slot* NextWaiting(bool takesQuick);
    Slot* NextWaitingMd5();
    std::size_t WaitingMd5() const;
    void Release(Slot& slot);
    void ForgetFinished();

    const std::size_t m_capacity;
    const std::size_t m_crcBlock;
    const std::size_t m_md5Block;
    const std::size_t m_laneWidth;    // Md5LaneWidth(): 0 reads MD5 entries one by one
    const std::size_t m_quickWorkers; // workers numbered below it take quick entries
    mutable std::mutex m_mutex;
    std::condition_variable m_work;     // a slot to read, or the end
    std::condition_variable m_longWork; // the same for the worker that leaves quick slots
    std::condition_variable m_changed;  // a slot got further
    std::deque<Slot> m_slots;           // in plan order
    bool m_stopping = false;
    std::size_t m_idleWorkers = 0;       // waiting for a slot to read
    std::vector<std::jthread> m_workers; // last: joined before the rest goes
};
