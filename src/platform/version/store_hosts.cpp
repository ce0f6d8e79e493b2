#include "platform/version/store_hosts.h"

#include "platform/web/web_services.h"

std::string StoreHosts::Base(std::string_view key) {
    // Same rules as the maker's services: one settings file, trailing "/" cut, blank means unset.
    return WebServices::Base(key);
}
