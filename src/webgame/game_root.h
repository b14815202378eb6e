// What the rest of the game needs of the document object, which the shell implements.
#pragma once

namespace brimlo {

class AdvertService;
class DisplayObject;
class MovieClip;
class RatingPrompt;

class GameRoot {
public:
    /// The document object of this run, or null before it exists.
    static GameRoot* instance();

    /// Off silences everything; on restarts the music if it was on at the last switch-off. Acts only once
    /// the game has left the preloader.
    virtual void activateSound(bool on) = 0;
    /// Up during the preloader and while an advert, a review or a consent form covers the game.
    virtual bool preloaderActive() const = 0;
    virtual void setPreloaderActive(bool busy) = 0;

    /// Null until the preloader has made it.
    virtual AdvertService* adMob() = 0;
    /// Made only where adverts are supported.
    virtual RatingPrompt* rateBox() = 0;
    /// The main timeline clip, whose frame N + 1 is the screen of step N.
    virtual MovieClip* main() = 0;
    /// The sound button, when the document has one.
    virtual DisplayObject* btnMusic() = 0;

    /// The chosen character: 1 the girl, 2 the boy.
    int choosemodel = 1;
    /// How often the title screen was shown in this run.
    int countPlay = 0;
    /// Set once the title screen has done its once-a-run set-up.
    bool variValue = false;

    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

protected:
    GameRoot() = default;
    ~GameRoot();
    /// Makes this the run's document object.
    void publish();
};

} // namespace brimlo
