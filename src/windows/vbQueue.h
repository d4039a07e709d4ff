// vbQueue: a first-in, first-out queue of bytes in a fixed ring of 1024 bytes. One position
// always stays free, so it holds at most 1023 bytes; equal read and write positions mean empty.
#pragma once

#include <array>
#include <cstdint>

class vbQueue
{
public:
    vbQueue() { Clear(); }

    static constexpr int kRingSize = 1024;

    // Empties the queue and zeroes the ring.
    void Clear();
    // Appends a byte; false (and nothing stored) when 1023 bytes are held.
    bool PutByte(std::uint8_t b);
    // Takes the oldest byte into b; false with b = 0 when the queue is empty.
    bool GetByte(std::uint8_t& b);
    // The number of bytes held.
    int QueueSize() const { return (m_write - m_read + kRingSize) % kRingSize; }

private:
    std::array<std::uint8_t, kRingSize> m_ring{};
    int m_write = 0;
    int m_read = 0;
};
