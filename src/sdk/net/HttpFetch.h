#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Quillmont::Sdk {

/// What one GET brought back.
struct HttpFetchResult {
    /// A body arrived with a success status (2xx for HTTP(S), any readable file for file://).
    bool ok = false;
    /// The HTTP status, 0 for file:// and for failures before a response.
    long status = 0;
    std::string body;
    /// Why it failed, for the log; empty when `ok`.
    std::string error;
};

/// The limits and extras of one fetch.
struct HttpFetchOptions {
    /// The whole transfer, connection included.
    std::chrono::milliseconds timeout{10000};
    /// A longer body is refused rather than kept.
    std::size_t maxBodyBytes = 1024 * 1024;
    /// Extra request headers, "Name: value".
    std::vector<std::string> headers;
};

/// One blocking GET through libcurl, for the worker threads of the service stand-ins. Only
/// http, https and file addresses are accepted, redirects are not followed, and TLS peers and
/// host names are verified, so an address from the command line cannot reach other protocols
/// or an unchecked server. Any thread; each call uses its own handle.
HttpFetchResult HttpFetch(const std::string& url, const HttpFetchOptions& options);

} // namespace Quillmont::Sdk
