#pragma once
/// libcurl, opened the first time a request really goes out. A run that fetches nothing (no service set, or only
/// refused addresses) never loads it, nor the TLS, name and login libraries under it: the game starts sooner and
/// holds less memory. Only the HTTP client uses it; the calls keep libcurl's names without their `curl_` prefix.
///
///     std::string error;
///     const CurlLibrary* curl = CurlLibrary::Open(&error);   // null, with `error` set, when it cannot be loaded
///     CURL* easy = curl->easy_init();

#include <string>

#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM* multi);
    CURLMcode (*multi_wakeup)(CURLM* multi);
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned count, int timeoutMs, int* ready);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURL* (*easy_init)();
    void (*easy_reset)(CURL* easy);
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* easy);
    const char* (*easy_strerror)(CURLcode code);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
    CURLU* (*url)();
    CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned flags);
    CURLUcode (*url_get)(const CURLU* url, CURLUPart part, char** text, unsigned flags);
    void (*url_cleanup)(CURLU* url);
    void (*free)(void* text);

    /// Loads the library once per process and starts it; later calls give the same answer. Thread-safe.
    static const CurlLibrary* Open(std::string* error);
};

}  // namespace engine
