// The bar at the top of a play step: it grows in with a wobble, and its fill springs after the progress.
#pragma once

#include "platform/clock.h"
#include "runtime/timeline/movie_clip.h"
#include "webgame/widgets/i_progress_bar.h"

namespace brimlo {

/// Its child `mcMask` is the fill, scaled from its left edge. The spring runs on every frame, shown or not.
class ProgressBar : public MovieClip, public IProgressBar {
public:
    static constexpr double ACCEL = 0.8;
    static constexpr double CONVERT = 0.5;
    /// The least the fill aims at, in percent, so that a started bar never looks empty.
    static constexpr double LEAST_TARGET = 0.1;
    static constexpr Milliseconds GROW_TIME{1000.0 * 10 / 24};

    ProgressBar();

    void init() override { m_shown = false; }
    int total() const override { return m_total; }
    void setTotal(int total) override;
    int value() const override { return m_currentValue; }
    /// 0 also empties the fill at once.
    void setValue(int value) override;
    bool hasDone() const override { return m_currentValue >= m_total; }
    /// Once until the next `init`.
    void show() override;
    /// Shrinks the bar to nothing; it stays visible.
    void hide() override;
    bool visible() const override { return MovieClip::visible(); }
    void setVisible(bool visible) override { MovieClip::setVisible(visible); }

    double fillScale() const;
    double speed() const { return m_xs; }

protected:
    void onCreate() override;

private:
    DisplayObject* fill() const { return find("mcMask"); }
    void spring();
    /// The goal of the fill, in percent. A bar without a total aims at empty.
    double target() const;

    int m_total = 0;
    int m_currentValue = 0;
    double m_accel = ACCEL;
    double m_convert = CONVERT;
    double m_xs = 0;
    bool m_shown = false;
};

} // namespace brimlo
