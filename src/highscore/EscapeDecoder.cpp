#include "highscore/EscapeDecoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

constexpr size_t NoNode = static_cast<size_t>(-1);
constexpr int CodeCount = 256;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The text as a doubly linked list of bytes, so that an escape shrinks to
// one byte (or vanishes) without moving the rest. Nodes keep their index
// order along the list, which orders the escapes of a pass by position.
class CEscapeDecoder {
public:
    explicit CEscapeDecoder(std::string_view text)
        : m_bytes(text), m_next(text.size()), m_prev(text.size()),
          m_nHead(text.empty() ? NoNode : 0) {
        for (size_t i = 0; i < text.size(); ++i) {
            m_next[i] = i + 1 < text.size() ? i + 1 : NoNode;
            m_prev[i] = i > 0 ? i - 1 : NoNode;
        }
        for (size_t i = 0; i < text.size(); ++i)
            QueueEscapeAt(i, -1);
    }

    std::string Run() {
        std::vector<size_t> changed;
        for (int nCode = 0; nCode < CodeCount; ++nCode) {
            std::vector<size_t>& escapes = m_pending[nCode];
            // A spot can be queued twice when two changes lie close together.
            std::sort(escapes.begin(), escapes.end());
            escapes.erase(std::unique(escapes.begin(), escapes.end()), escapes.end());
            changed.clear();
            for (const size_t nPercent : escapes)
                changed.push_back(Replace(nPercent, nCode));
            escapes = {};
            // Only after the whole pass: its own results are not rescanned.
            for (const size_t nNode : changed)
                QueueAround(nNode, nCode);
        }
        std::string strOut;
        strOut.reserve(m_bytes.size());
        for (size_t nNode = m_nHead; nNode != NoNode; nNode = m_next[nNode])
            strOut += m_bytes[nNode];
        return strOut;
    }

private:
    size_t Next(size_t nNode) const { return nNode == NoNode ? NoNode : m_next[nNode]; }
    size_t Prev(size_t nNode) const { return nNode == NoNode ? NoNode : m_prev[nNode]; }

    // The code of the escape that starts at the node, or -1.
    int EscapeAt(size_t nNode) const {
        if (nNode == NoNode || m_bytes[nNode] != '%')
            return -1;
        const size_t nHigh = m_next[nNode];
        const size_t nLow = Next(nHigh);
        if (nLow == NoNode)
            return -1;
        const int nHighValue = HexDigitValue(m_bytes[nHigh]);
        const int nLowValue = HexDigitValue(m_bytes[nLow]);
        if (nHighValue < 0 || nLowValue < 0)
            return -1;
        return nHighValue * 16 + nLowValue;
    }

    // Escapes whose pass has already run stay as they are.
    void QueueEscapeAt(size_t nNode, int nDoneCode) {
        const int nCode = EscapeAt(nNode);
        if (nCode > nDoneCode)
            m_pending[nCode].push_back(nNode);
    }

    void Unlink(size_t nNode) {
        const size_t nPrev = m_prev[nNode];
        const size_t nNext = m_next[nNode];
        if (nPrev != NoNode)
            m_next[nPrev] = nNext;
        else
            m_nHead = nNext;
        if (nNext != NoNode)
            m_prev[nNext] = nPrev;
    }

    // Replaces the escape at nPercent and returns the node that now sits
    // where it was: the decoded byte, or for code 0 the byte before the
    // gap (NoNode at the start of the text).
    size_t Replace(size_t nPercent, int nCode) {
        const size_t nHigh = m_next[nPercent];
        const size_t nLow = m_next[nHigh];
        Unlink(nLow);
        Unlink(nHigh);
        if (nCode != 0) {
            m_bytes[nPercent] = static_cast<char>(nCode);
            return nPercent;
        }
        const size_t nBefore = m_prev[nPercent];
        Unlink(nPercent);
        return nBefore;
    }

    // After a replacement nNode is the new byte, and a new escape contains
    // it: it starts there or up to two nodes before. After a removal nNode
    // is the byte before the gap, and a new escape spans the gap: it starts
    // there or one node before.
    void QueueAround(size_t nNode, int nDoneCode) {
        QueueEscapeAt(nNode, nDoneCode);
        QueueEscapeAt(Prev(nNode), nDoneCode);
        if (nDoneCode != 0)
            QueueEscapeAt(Prev(Prev(nNode)), nDoneCode);
    }

    std::string m_bytes;
    std::vector<size_t> m_next;
    std::vector<size_t> m_prev;
    size_t m_nHead;
    std::array<std::vector<size_t>, CodeCount> m_pending;
};

} // namespace

std::string DecodeResponseEscapes(std::string_view text) {
    return CEscapeDecoder(text).Run();
}
