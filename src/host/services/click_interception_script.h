// The opener's page script: a primary-button click, not cancelled by any handler and made without
// Meta or Alt, on a link with an address whose target is "_blank" (or with Ctrl or Shift held) and
// whose scheme is http, https, mailto or tel, is cancelled and its address passed to
// "plugin:opener|open_url". It listens on the window in the bubbling phase, so the interface's own
// link policy (installed on the document, capture phase) decides first.
#pragma once

#include <string_view>

namespace orlenta::host {

inline constexpr std::string_view kClickInterceptionScript = R"JS((() => {
  const host = window.__ORLENTA_HOST__;
  if (!host) return;
  const OPENABLE = ["http:", "https:", "mailto:", "tel:"];
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const start = event.target instanceof Element ? event.target : null;
    const link = start ? start.closest("a, area") : null;
    if (!link || !link.hasAttribute("href")) return;
    if (!(link.target === "_blank" || event.ctrlKey || event.shiftKey)) return;
    let url;
    try {
      url = new URL(link.getAttribute("href"), document.baseURI);
    } catch {
      return;
    }
    if (!OPENABLE.includes(url.protocol)) return;
    event.preventDefault();
    host.invoke("plugin:opener|open_url", { url: url.href }).catch((error) => console.error(error));
  });
})();
)JS";

}  // namespace orlenta::host
