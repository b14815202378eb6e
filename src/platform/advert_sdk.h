// The phone's advertising SDK, as the game uses it: a support test, its initialisation, and advert objects
// of four kinds that load with a request and report what happens to them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brimlo {

enum class AdKind { Interstitial, RewardedVideo, RewardedInterstitial, Banner };
enum class ContentRating { T, PG, G, MA, Unspecified };

/// The settings that go with one load: the SDK's request configuration and the request's own mark.
struct AdRequest {
    ContentRating maxContentRating = ContentRating::Unspecified;
    bool tagForUnderAgeOfConsent = false;
    bool tagForChildDirectedTreatment = false;
    bool nonPersonalised = false;
    std::vector<std::string> testDevices{};
};

/// What an advert object reports. Each arrives later, between frames, never inside the call that caused it.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(int code)> failedToLoad;
    std::function<void(int code)> failedToShow;
    std::function<void()> shown;
    std::function<void()> dismissed;
    /// Rewarded kinds only.
    std::function<void(double amount, const std::string& type)> rewarded;
};

class AdUnit {
public:
    virtual ~AdUnit() = default;

    virtual void listen(AdEvents events) = 0;
    /// Nothing when the load has started; the SDK's message when it refuses it at once.
    virtual std::optional<std::string> load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    /// Full-screen kinds: the advert comes on screen and `shown` follows, or `failedToShow`.
    virtual void show() = 0;
};

/// A banner view: placed centred at the top or the bottom of the screen.
class BannerView : public AdUnit {
public:
    enum class Place { Top, Bottom };

    virtual void place(Place where) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void destroy() = 0;
    /// In device pixels; 0 by 0 until loaded.
    virtual int widthInPixels() const = 0;
    virtual int heightInPixels() const = 0;
};

class AdvertSdk {
public:
    virtual ~AdvertSdk() = default;

    /// Adverts exist on this device.
    virtual bool isSupported() const = 0;
    virtual bool supports(AdKind kind) const = 0;
    /// `initialised` comes later, once.
    virtual void initialise(std::function<void()> initialised) = 0;
    /// Null for a kind the SDK does not support.
    virtual std::unique_ptr<AdUnit> make(AdKind kind, const std::string& unitId) = 0;
    virtual std::unique_ptr<BannerView> makeBanner(const std::string& unitId) = 0;
};

} // namespace brimlo
