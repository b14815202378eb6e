// A sprite with a timeline: a playhead that places, animates and removes its children frame by frame.
#pragma once

#include "runtime/display/sprite.h"

#include <map>

namespace brimlo {

class Flipbook;
struct ClipDefinition;
struct Layer;

/// Made by the `Library`; one that is made directly is empty and has one frame. A subclass registers its
/// frame scripts in its constructor, and does whatever needs children or frames in `onCreate`.
class MovieClip : public Sprite {
public:
    using Script = std::function<void()>;

    /// Frames count from 1.
    int currentFrame() const { return m_frame; }
    int totalFrames() const;
    bool playing() const { return m_playing; }
    bool hasLabel(std::string_view label) const;
    /// Throws an error that names the clip when there is no such label, as all that take a label do.
    int frameOf(std::string_view label) const;
    /// The label of the current frame or of the nearest before it; empty when there is none.
    std::string currentLabel() const;

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    /// The frame is clamped. Its instances are built and started, and its script is run, before the call
    /// returns. Going to the current frame runs nothing.
    void gotoAndStop(int frame) { goTo(frame, false); }
    void gotoAndPlay(int frame) { goTo(frame, true); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void nextFrame() { gotoAndStop(m_frame + 1); }
    void prevFrame() { gotoAndStop(m_frame - 1); }

    /// Runs whenever the playhead arrives at the frame, in place of the frame's former script. An empty
    /// script removes it. With an owner, it ends with that owner's lifetime.
    void addFrameScript(int frame, Script script);
    void addFrameScript(int frame, const Owner* owner, Script script);
    void addFrameScript(std::string_view label, Script script);
    void addFrameScript(std::string_view label, const Owner* owner, Script script);

protected:
    /// Called once, after the children have started and before the first frame's script. A clip that a
    /// timeline placed already has its name, its parent and its siblings.
    virtual void onCreate() {}
    void onDiscard() override;

private:
    friend class Library;
    friend class Playheads;

    /// What one layer has put into this clip.
    struct Slot {
        bool placed = false; ///< stays set when code takes the instance away, so that it is not put back
        bool masked = false;
        std::weak_ptr<DisplayObject> instance;
        std::weak_ptr<Flipbook> flipbook;
        std::weak_ptr<MovieClip> unstarted;
    };

    /// Creation has two steps, so that a whole tree stands before any of its code runs.
    void build(std::shared_ptr<const ClipDefinition> definition, int frame);
    void start();

    void setPlaying(bool playing);
    void goTo(int frame, bool playing);
    void advance();
    void moveTo(int frame);
    void arriveAt(int frame);
    void startChildren();
    void runScript();

    void removeInstance(std::size_t layer);
    void placeInstance(std::size_t layer);
    static Ptr makeInstance(const Layer& layer, Slot& slot);
    void applyMask(std::size_t layer);
    void pose(std::size_t layer, DisplayObject& instance);
    int depthFor(std::size_t layer) const;
    /// The layer's instance, as long as it is a child of this clip.
    Ptr instanceOf(std::size_t layer) const;

    std::shared_ptr<const ClipDefinition> m_definition;
    std::vector<Slot> m_slots;
    std::map<int, Script> m_scripts;
    std::vector<std::pair<std::string, Script>> m_scriptsAwaitingLabels;
    int m_frame = 1;
    std::uint64_t m_arrivals = 0;
    std::uint64_t m_arrivalTick = 0;
    bool m_playing = true;
    bool m_started = false;
};

} // namespace brimlo
