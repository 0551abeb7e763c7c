#pragma once

#include <string>
#include <vector>

#include "platform/cdc.h"

namespace stavon::test {

// A drawing context that draws nothing and records what is asked of it, for tests that
// check exact device coordinates. Lines are recorded as segments from the current position;
// text as its position, alignment and string. Text is 7 units wide per character and 13
// high, so label widths are predictable.
class RecordingDC : public CDC {
public:
    struct Segment {
        int x1, y1, x2, y2;
        friend bool operator==(const Segment&, const Segment&) = default;
    };
    struct Text {
        int x, y;
        unsigned align;
        std::string text;
        friend bool operator==(const Text&, const Text&) = default;
    };

    static constexpr int kCharWidth = 7;
    static constexpr int kCharHeight = 13;

    // What GetClipBox answers; unbounded unless a test narrows it.
    CRect clip{-kDeviceCoordLimit, -kDeviceCoordLimit, kDeviceCoordLimit, kDeviceCoordLimit};
    CRect GetClipBox() const override { return clip; }

    void MoveTo(int x, int y) override
    {
        m_x = x;
        m_y = y;
        ++moves;
    }
    void LineTo(int x, int y) override
    {
        segments.push_back({m_x, m_y, x, y});
        m_x = x;
        m_y = y;
    }
    void TextOut(int x, int y, const std::string& text) override { texts.push_back({x, y, m_align, text}); }
    unsigned SetTextAlign(unsigned flags) override
    {
        const unsigned old = m_align;
        m_align = flags;
        return old;
    }
    unsigned GetTextAlign() const override { return m_align; }
    CSize GetTextExtent(const std::string& text) const override
    {
        ++extentQueries;
        return {kCharWidth * static_cast<int>(text.size()), kCharHeight};
    }
    void SetBkMode(BkMode) override {}
    ColorRef GetBkColor() const override { return kWhite; }
    ColorRef GetPixel(int, int) const override { return kWhite; }
    void SelectPen(int, ColorRef) override { ++objectSelections; }
    void SelectSansFont(int) override { ++objectSelections; }
    void FillSolidRect(const CRect&, ColorRef) override {}
    void DrawDottedFrame(const CRect& rect) override { frames.push_back(rect); }

    void Clear()
    {
        segments.clear();
        texts.clear();
        frames.clear();
        moves = 0;
    }

    std::vector<Segment> segments;
    std::vector<Text> texts;
    std::vector<CRect> frames;
    int moves = 0;
    int objectSelections = 0;
    mutable int extentQueries = 0;

private:
    int m_x = 0;
    int m_y = 0;
    unsigned m_align = TA_LEFT | TA_TOP;
};

}  // namespace stavon::test
