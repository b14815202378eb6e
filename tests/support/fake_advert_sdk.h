// An advertising SDK for tests: it answers through the run's scheduler, between frames, as a phone's would,
// and lets a test decide what each advert does and play the user's part.
#pragma once

#include "platform/advert_sdk.h"
#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

#include <algorithm>
#include <set>

namespace brimlo {

class FakeAdvertSdk : public AdvertSdk {
public:
    /// What the next answers of every unit will be.
    struct Behaviour {
        bool refuseLoads = false; ///< refused at once, with a message
        bool loadsFail = false;   ///< accepted, then `failedToLoad`
        bool showsFail = false;   ///< `failedToShow` instead of `shown`
    };

    template <class Base>
    class Unit : public Base, public Owner {
    public:
        Unit(FakeAdvertSdk& sdk, AdKind kind, std::string id) : kind(kind), id(std::move(id)), m_sdk(sdk) {
            m_sdk.m_units.push_back(this);
        }
        ~Unit() override { std::erase(m_sdk.m_units, static_cast<AdUnit*>(this)); }

        void listen(AdEvents events) override { m_events = std::move(events); }
        std::optional<std::string> load(const AdRequest& request) override {
            ++m_sdk.asked;
            requests.push_back(request);
            m_loaded = false; // a new load takes the place of the advert that waited
            if (m_sdk.behaviour.refuseLoads)
                return "no fill";
            if (m_sdk.behaviour.loadsFail)
                later([this] { send(m_events.failedToLoad, LOAD_ERROR); });
            else
                later([this] {
                    m_loaded = true;
                    send(m_events.loaded);
                });
            return std::nullopt;
        }
        bool isLoaded() const override { return m_loaded; }
        void show() override {
            ++shows;
            if (m_sdk.behaviour.showsFail) {
                later([this] { send(m_events.failedToShow, SHOW_ERROR); });
                return;
            }
            m_loaded = false;
            later([this] { send(m_events.shown); });
        }

        /// The user closes the advert.
        void close() {
            later([this] { send(m_events.dismissed); });
        }
        /// The user has watched long enough for the reward.
        void reward(double amount = 1, std::string type = "coins") {
            later([this, amount, type] { send(m_events.rewarded, amount, type); });
        }

        const AdKind kind;
        const std::string id;
        std::vector<AdRequest> requests;
        int shows = 0;

    protected:
        void later(const std::function<void()>& answer) {
            runtime().scheduler().after(this, Milliseconds(0), answer);
        }

    private:
        static constexpr int LOAD_ERROR = 3;
        static constexpr int SHOW_ERROR = 1;

        template <class Callback, class... Arguments>
        static void send(const Callback& callback, Arguments... arguments) {
            if (callback)
                callback(arguments...);
        }

        FakeAdvertSdk& m_sdk;
        AdEvents m_events;
        bool m_loaded = false;
    };

    class Banner : public Unit<BannerView> {
    public:
        static constexpr int HEIGHT_IN_PIXELS = 100;
        static constexpr int WIDTH_IN_PIXELS = 640;

        using Unit::Unit;
        void place(Place where) override { placed = where; }
        void setVisible(bool isVisible) override { visible = isVisible; }
        void destroy() override { ++destroyed; }
        int widthInPixels() const override { return isLoaded() ? WIDTH_IN_PIXELS : 0; }
        int heightInPixels() const override { return isLoaded() ? HEIGHT_IN_PIXELS : 0; }

        std::optional<Place> placed;
        bool visible = false;
        int destroyed = 0;
    };

    using FullScreen = Unit<AdUnit>;

    bool isSupported() const override { return supported; }
    bool supports(AdKind kind) const override { return supported && !unsupportedKinds.contains(kind); }
    void initialise(std::function<void()> initialised) override {
        ++asked;
        runtime().scheduler().after(&m_owner, Milliseconds(0), std::move(initialised));
    }
    std::unique_ptr<AdUnit> make(AdKind kind, const std::string& unitId) override {
        ++asked;
        if (!supports(kind))
            return nullptr;
        return std::make_unique<FullScreen>(*this, kind, unitId);
    }
    std::unique_ptr<BannerView> makeBanner(const std::string& unitId) override {
        ++asked;
        return std::make_unique<Banner>(*this, AdKind::Banner, unitId);
    }

    /// The unit of that kind made last, or null.
    template <class T = FullScreen>
    T* unit(AdKind kind) const {
        const auto found = std::ranges::find_if(m_units.rbegin(), m_units.rend(), [kind](AdUnit* unit) {
            return dynamic_cast<T*>(unit) && dynamic_cast<T*>(unit)->kind == kind;
        });
        return found == m_units.rend() ? nullptr : dynamic_cast<T*>(*found);
    }

    bool supported = true;
    std::set<AdKind> unsupportedKinds;
    Behaviour behaviour;
    /// Initialisations, units made and loads, in all.
    int asked = 0;

private:
    Owner m_owner;
    std::vector<AdUnit*> m_units;
};

} // namespace brimlo
