#include "engine/ReadAhead.h"

#include "engine/Crc32.h"
#include "engine/HashedFile.h"
#include "engine/Md5Lanes.h"
#include "engine/DigestHasher.h"
#include "platform/LongPath.h"

#include <algorithm>
#include <optional>

namespace {

// Enough entries in the plan that a worker finds the next one while the job shows the last,
// few enough that a job given up leaves little read in vain.
constexpr std::size_t kSlotsPerWorker = 4;
constexpr std::size_t kSpareSlots = 16;
// What a lane reads at once: enough that a system call per piece is little beside hashing it,
// little enough that two workers of 16 lanes hold 1 MiB.
constexpr std::size_t kLanePiece = std::size_t{32} << 10;

} // namespace

ReadAhead::ReadAhead(std::size_t workers, std::size_t crcBlock, std::size_t md5Block)
    : m_capacity(workers * std::max(kSlotsPerWorker, Md5LaneWidth() + 2) + kSpareSlots), m_crcBlock(crcBlock),
      m_md5Block(md5Block), m_laneWidth(Md5LaneWidth()), m_quickWorkers(workers > 1 ? workers - 1 : workers)
{
    for (std::size_t i = 0; i < workers; ++i) m_workers.emplace_back([this, i] { Work(i); });
}

ReadAhead::~ReadAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (Slot& slot : m_slots) slot.Stop = true;
    }
    m_work.notify_all();
    m_longWork.notify_all();
    // The workers are joined as m_workers goes, before the slots and the mutex.
}

bool ReadAhead::HasRoom() const
{
    const std::lock_guard lock(m_mutex);
    return m_slots.size() < m_capacity;
}

void ReadAhead::Plan(std::size_t index, HashKind kind, const std::string& folder, const std::string& name, bool quick)
{
    {
        const std::lock_guard lock(m_mutex);
        Slot& slot = m_slots.emplace_back();
        slot.Index = index;
        slot.Kind = kind;
        slot.Folder = folder;
        slot.Name = name;
        slot.Quick = quick;
    }
    m_work.notify_one();
    if (!quick) m_longWork.notify_one();
}

ReadAhead::Slot* ReadAhead::Find(std::size_t index)
{
    Slot* found = nullptr;
    for (Slot& slot : m_slots) {
        if (slot.Index == index) found = &slot;
        // The job went past these: whatever they hold is of no use any more.
        else if (slot.Index < index && !slot.JobDone) Release(slot);
    }
    return found;
}

ReadAhead::Slot* ReadAhead::NextWaiting(bool takesQuick)
{
    for (Slot& slot : m_slots)
        if (slot.Stage == SlotStage::Waiting && (takesQuick || !slot.Quick)) return &slot;
    return nullptr;
}

ReadAhead::Slot* ReadAhead::NextWaitingMd5()
{
    for (Slot& slot : m_slots)
        if (slot.Stage == SlotStage::Waiting && slot.Kind == HashKind::Md5) return &slot;
    return nullptr;
}

std::size_t ReadAhead::WaitingMd5() const
{
    return static_cast<std::size_t>(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& slot) {
        return slot.Stage == SlotStage::Waiting && slot.Kind == HashKind::Md5;
    }));
}

void ReadAhead::Release(Slot& slot)
{
    slot.JobDone = true;
    slot.Stop = true;
    slot.Checksum.clear();
}

void ReadAhead::ForgetFinished()
{
    while (!m_slots.empty() && m_slots.front().JobDone && !m_slots.front().WorkerBusy) m_slots.pop_front();
}

ReadAhead::Sighting ReadAhead::Watch(std::size_t index, std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    Slot* slot = Find(index);
    Sighting seen;
    // A worker that is free takes the entry at once; the job reads it itself only when none has
    // by then, rather than hashing on more threads than there are workers. A quick entry no
    // worker has begun is the job's at once: its worker is busy with another.
    if (slot && slot->Stage == SlotStage::Waiting) {
        if (!slot->Quick) m_changed.wait_for(lock, wait, [&] { return slot->Stage != SlotStage::Waiting; });
        if (slot->Stage == SlotStage::Waiting) {
            slot->Stage = SlotStage::TakenByJob;
            Release(*slot);
        }
    }
    if (!slot || slot->JobDone) {
        ForgetFinished();
        return seen;
    }
    // The slot stays: only slots the job is done with go.
    ForgetFinished();
    const SlotStage before = slot->Stage;
    if (before == SlotStage::Opening || before == SlotStage::Reading)
        m_changed.wait_for(lock, wait, [&] { return slot->Stage != before; });
    seen.Kind = slot->Kind;
    seen.State = slot->State;
    seen.Size = slot->Size;
    seen.Position = slot->Position;
    switch (slot->Stage) {
    case SlotStage::Opening: seen.Reached = Stage::Opening; break;
    case SlotStage::Reading: seen.Reached = Stage::Reading; break;
    case SlotStage::Read: seen.Reached = Stage::Read; break;
    default: seen.Reached = Stage::Failed; break;
    }
    return seen;
}

std::string ReadAhead::Take(std::size_t index)
{
    const std::lock_guard lock(m_mutex);
    Slot* slot = Find(index);
    if (!slot) return {};
    std::string checksum = std::move(slot->Checksum);
    Release(*slot);
    ForgetFinished();
    return checksum;
}

void ReadAhead::Drop(std::size_t index)
{
    const std::lock_guard lock(m_mutex);
    if (Slot* slot = Find(index)) Release(*slot);
    ForgetFinished();
}

bool ReadAhead::WaitUntilDone(std::size_t index)
{
    std::unique_lock lock(m_mutex);
    const auto found =
        std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot& slot) { return slot.Index == index; });
    if (found == m_slots.end()) return false;
    Slot& slot = *found;
    m_changed.wait(lock, [&] {
        return slot.Stage == SlotStage::Read || slot.Stage == SlotStage::Failed ||
               slot.Stage == SlotStage::TakenByJob || (slot.JobDone && !slot.WorkerBusy);
    });
    return true;
}

void ReadAhead::Work(std::size_t number)
{
    const bool takesQuick = number < m_quickWorkers;
    std::condition_variable& work = takesQuick ? m_work : m_longWork;
    std::vector<std::uint8_t> buffer(std::max(m_crcBlock, m_md5Block));
    // Consecutive entries mostly share a folder: it is opened once for them.
    std::string heldPath;
    FileDescriptor heldFolder;
    std::unique_lock lock(m_mutex);
    while (true) {
        Slot* slot = nullptr;
        ++m_idleWorkers;
        work.wait(lock, [&] { return m_stopping || (slot = NextWaiting(takesQuick)) != nullptr; });
        --m_idleWorkers;
        if (m_stopping) return;
        if (m_laneWidth > 0 && slot->Kind == HashKind::Md5) {
            lock.unlock();
            ReadLanes();
            lock.lock();
            continue;
        }
        slot->Stage = SlotStage::Opening;
        slot->WorkerBusy = true;
        m_changed.notify_all();
        lock.unlock();
        ReadSlot(*slot, buffer, heldPath, heldFolder);
        lock.lock();
        slot->WorkerBusy = false;
        m_changed.notify_all();
    }
}

void ReadAhead::ReadSlot(Slot& slot, std::vector<std::uint8_t>& buffer, std::string& heldPath,
                         FileDescriptor& heldFolder)
{
    // Folder, name and kind stay as planned while a worker holds the slot; the rest is
    // written under the lock.
    const auto settle = [&](SlotStage stage) {
        const std::lock_guard lock(m_mutex);
        slot.Stage = stage;
        m_changed.notify_all();
    };
    if (slot.Folder != heldPath || !heldFolder) {
        heldFolder = OpenFolder(slot.Folder);
        heldPath = slot.Folder;
    }
    HashedFile file;
    if (!heldFolder || !file.Open(heldFolder.Get(), slot.Name, false)) return settle(SlotStage::Failed);
    {
        const std::lock_guard lock(m_mutex);
        slot.State = file.State();
        slot.Size = file.Size();
        slot.Stage = SlotStage::Reading;
        m_changed.notify_all();
    }
    const std::size_t block = slot.Kind == HashKind::Crc32 ? m_crcBlock : m_md5Block;
    std::uint32_t crc = 0;
    std::optional<DigestHasher> digest;
    if (slot.Kind != HashKind::Crc32) digest.emplace(slot.Kind);
    while (true) {
        if (slot.Stop) return settle(SlotStage::Failed);
        const long long got = file.Read(buffer.data(), block);
        if (got < 0) return settle(SlotStage::Failed);
        const auto count = static_cast<std::size_t>(got);
        if (slot.Kind == HashKind::Crc32) crc = Crc32Update(crc, buffer.data(), count);
        else digest->Update(buffer.data(), count);
        slot.Position = file.Position();
        if (count < block) break;
    }
    const std::string checksum = slot.Kind == HashKind::Crc32 ? CRC32ToHex(crc) : digest->DigestText();
    const std::lock_guard lock(m_mutex);
    if (!slot.JobDone) slot.Checksum = checksum;
    slot.Stage = SlotStage::Read;
    m_changed.notify_all();
}

void ReadAhead::Settle(Slot& slot, SlotStage stage, std::string checksum)
{
    const std::lock_guard lock(m_mutex);
    if (stage == SlotStage::Read && !slot.JobDone) slot.Checksum = std::move(checksum);
    slot.Stage = stage;
    slot.WorkerBusy = false;
    m_changed.notify_all();
}

void ReadAhead::ReadLanes()
{
    struct Lane {
        Slot* Entry = nullptr;
        std::optional<HashedFile> File;
        std::vector<std::uint8_t> Buffer;
        bool Ended = false; // its last piece is given
    };
    Md5LaneHasher hasher(m_laneWidth);
    std::vector<Lane> lanes(hasher.Lanes());
    std::size_t busy = 0;
    std::string heldPath;
    FileDescriptor heldFolder;
    const auto done = [&](std::size_t index, SlotStage stage, std::string checksum = {}) {
        Settle(*lanes[index].Entry, stage, std::move(checksum));
        lanes[index].Entry = nullptr;
        lanes[index].File.reset();
        --busy;
    };
    while (true) {
        // Free lanes take the next entries waiting, in plan order.
        for (std::size_t index = 0; index < lanes.size(); ++index) {
            Lane& lane = lanes[index];
            if (lane.Entry) continue;
            {
                const std::lock_guard lock(m_mutex);
                Slot* next = m_stopping ? nullptr : NextWaitingMd5();
                if (!next) break;
                // Entries are shared with the workers waiting for work, so that every core hashes.
                if (busy > 0 && m_idleWorkers > 0 && busy * (m_idleWorkers + 1) >= busy + WaitingMd5()) {
                    m_work.notify_one();
                    m_longWork.notify_one();
                    break;
                }
                next->Stage = SlotStage::Opening;
                next->WorkerBusy = true;
                m_changed.notify_all();
                lane.Entry = next;
            }
            ++busy;
            Slot& slot = *lane.Entry;
            if (slot.Folder != heldPath || !heldFolder) {
                heldFolder = OpenFolder(slot.Folder);
                heldPath = slot.Folder;
            }
            if (!heldFolder || !lane.File.emplace().Open(heldFolder.Get(), slot.Name, false)) {
                done(index, SlotStage::Failed);
                continue;
            }
            {
                const std::lock_guard lock(m_mutex);
                slot.State = lane.File->State();
                slot.Size = lane.File->Size();
                slot.Stage = SlotStage::Reading;
                m_changed.notify_all();
            }
            if (lane.Buffer.empty()) lane.Buffer.resize(kLanePiece);
            lane.Ended = false;
            hasher.Start(index);
        }
        if (busy == 0) return;
        // Lanes whose piece is hashed read the next one, or are done.
        for (std::size_t index = 0; index < lanes.size(); ++index) {
            Lane& lane = lanes[index];
            if (!lane.Entry || !hasher.Hungry(index)) continue;
            if (lane.Ended) {
                done(index, SlotStage::Read, hasher.Finish(index));
                continue;
            }
            const long long got = lane.Entry->Stop ? -1 : lane.File->Read(lane.Buffer.data(), kLanePiece);
            if (got < 0) {
                hasher.Finish(index);
                done(index, SlotStage::Failed);
                continue;
            }
            hasher.Give(index, lane.Buffer.data(), static_cast<std::size_t>(got));
            lane.Entry->Position = lane.File->Position();
            lane.Ended = static_cast<std::size_t>(got) < kLanePiece;
        }
        hasher.Run();
    }
}
