// The services that a phone offers beside the game: the consent platform of the advertising SDK, the
// advertising identifier, the application's shared defaults, the app-group store and the app's own native
// extensions.
#pragma once

#include "platform/advert_sdk.h"
#include "platform/native_extension.h"
#include "platform/rater.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

/// Answers arrive later, between frames, never inside the call that asked; a service may also never answer.
class ConsentPlatform {
public:
    struct InfoUpdate {
        bool ok = false;
        int errorCode = 0;
        std::string message{};
    };

    virtual ~ConsentPlatform() = default;

    /// The advertising SDK is on this device.
    virtual bool isSupported() const = 0;
    /// -1 before the first information update.
    virtual int consentStatus() const = 0;
    virtual void requestInfoUpdate(bool underAgeOfConsent, std::function<void(const InfoUpdate&)> done) = 0;
    /// Known after a successful information update.
    virtual bool formAvailable() const = 0;
    virtual void loadForm(std::function<void(bool loaded)> done) = 0;
    /// Writes its answer into the shared defaults before `dismissed`.
    virtual void showForm(std::function<void()> dismissed) = 0;
};

enum class TrackingStatus { NotDetermined, Authorised, Denied, Restricted };

class IdentifierService {
public:
    struct Identifier {
        std::optional<std::string> id;
        bool limitAdTracking = true;
    };

    virtual ~IdentifierService() = default;

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual TrackingStatus authorisationStatus() const = 0;
    /// Shows the platform's tracking prompt; answers once with the new status.
    virtual void requestAuthorisation(std::function<void(TrackingStatus)> answered) = 0;
    virtual void fetchIdentifier(std::function<void(const Identifier&)> fetched) = 0;
};

/// The native application object: its unique id and its key-value defaults.
class ApplicationService {
public:
    virtual ~ApplicationService() = default;

    virtual bool isSupported() const = 0;
    virtual std::string deviceUniqueId() const = 0;
    /// From now on the defaults are the system's shared ones, where the consent form writes its keys.
    virtual void useSharedDefaults() = 0;
    /// The empty text for a key that is missing.
    virtual std::string defaultsText(std::string_view key) const = 0;
    virtual void setDefaultsText(std::string_view key, std::string_view value) = 0;
    /// This app's external-files folder as a path inside `Folder::User`, such as
    /// "Android/data/<app id>/files"; empty where the system has none.
    virtual std::string externalFilesDirectory() const = 0;
};

/// A key-value store shared by the maker's apps.
class AppGroupStore {
public:
    virtual ~AppGroupStore() = default;

    /// `initialised` comes later, or never where the store does not exist.
    virtual void setUp(std::string_view code, std::string_view group, std::string_view storageType,
                       std::function<void()> initialised) = 0;
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    virtual bool set(std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view key) = 0;
    virtual void removeAll() = 0;
};

struct PhoneServices {
    ConsentPlatform& consent;
    IdentifierService& identifiers;
    ApplicationService& application;
    AppGroupStore& appGroup;
    AdvertSdk& adverts;
    Rater& rater;
    NativeExtensions& extensions;
};

} // namespace brimlo
