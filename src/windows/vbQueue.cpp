// vbQueue: the byte ring.
#include "windows/vbQueue.h"

void vbQueue::Clear()
{
    m_ring.fill(0);
    m_write = 0;
    m_read = 0;
}

bool vbQueue::PutByte(std::uint8_t b)
{
    // At 1023 bytes one more would move the write position onto the read position, which means
    // empty, and the whole content would seem gone.
    if (QueueSize() == kRingSize - 1)
        return false;
    m_ring[std::size_t(m_write)] = b;
    m_write = (m_write + 1) % kRingSize;
    return true;
}

bool vbQueue::GetByte(std::uint8_t& b)
{
    if (QueueSize() == 0) {
        b = 0;
        return false;
    }
    b = m_ring[std::size_t(m_read)];
    m_read = (m_read + 1) % kRingSize;
    return true;
}
