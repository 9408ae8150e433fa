// The GTK 3 + WebKitGTK back end of the shell: one GtkWindow holding one WebKitWebView, a custom
// URI scheme answered by the client, persistent website data under the XDG data home, the page
// scripts as user scripts and the bridge as a script message handler with reply.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "host/bridge/bridge_script.h"
#include "host/gtk/gobject_ptr.h"
#include "host/gtk/ui_task_queue.h"
#include "host/shell.h"

namespace orlenta::host {
namespace {

using gtk::GObjectPtr;
using gtk::UiTaskQueue;

std::string user_directory(const char* base, std::string_view identifier) {
  gchar* path = g_build_filename(base, std::string(identifier).c_str(), nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

// The icon at several sizes, smallest first: the window system may take only as many as fit in one
// request, and a 256-pixel image alone does not.
void set_icon(GtkWindow* window, std::span<const std::byte> png) {
  GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
  if (loader.get() == nullptr) return;
  const bool loaded =
      gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader.get(), nullptr);
  if (!loaded) return;
  GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader.get());
  GList* sizes = nullptr;
  for (const int size : {16, 32, 48, 64, 128}) {
    sizes = g_list_append(sizes, gdk_pixbuf_scale_simple(icon, size, size, GDK_INTERP_BILINEAR));
  }
  sizes = g_list_append(sizes, g_object_ref(icon));
  gtk_window_set_icon_list(window, sizes);
  g_list_free_full(sizes, g_object_unref);
}

// One call's way back to the page. Holds the reply and the script context it lives in until the
// call is answered; a call that is never answered (its service went away) fails instead of hanging.
class PendingReply {
 public:
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() {
    if (!answered_) webkit_script_message_reply_return_error_message(reply_, "The desktop host dropped this call.");
    webkit_script_message_reply_unref(reply_);
    g_object_unref(context_);
  }

  void answer(const std::string& reply_json) {
    if (answered_) return;
    answered_ = true;
    GObjectPtr<JSCValue> value(jsc_value_new_string(context_, reply_json.c_str()));
    webkit_script_message_reply_return_value(reply_, value.get());
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
  bool answered_ = false;
};

class GtkShell final : public Shell {
 public:
  GtkShell(const ShellSettings& settings, ShellClient& client)
      : client_(client),
        origin_(std::string(settings.app_scheme) + "://" + std::string(settings.app_host)),
        host_(settings.app_host),
        request_pool_(g_thread_pool_new(&GtkShell::answer_on_worker, this, kRequestThreads, FALSE, nullptr)) {
    build_web_context(settings);
    build_content_manager(settings);
    build_view();
    build_window(settings);
  }

  // On the UI thread. Every scheme request taken is answered: the pool finishes what it holds,
  // then the UI queue finishes those answers and the other tasks left, while the view still exists.
  ~GtkShell() override {
    g_thread_pool_free(request_pool_, FALSE, TRUE);
    ui_tasks_.finish();
    if (window_ != nullptr) gtk_widget_destroy(window_);
    g_signal_handlers_disconnect_by_data(content_manager_.get(), this);
  }

  std::string app_origin() const override { return origin_; }

  void run(const std::string& url) override {
    webkit_web_view_load_uri(view_, url.c_str());
    gtk_widget_show_all(window_);
    gtk_window_present(GTK_WINDOW(window_));
    running_ = true;
    gtk_main();
    running_ = false;
  }

  void quit() override {
    if (running_) gtk_main_quit();
  }

  void evaluate_script(const std::string& script) override {
    if (view_ == nullptr || !client_origin_current()) return;
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
  }

  void post(std::function<void()> task) override { ui_tasks_.post(std::move(task)); }

 private:
  void build_web_context(const ShellSettings& settings) {
    // Local storage, caches and the rest of the web view's per-user state survive a restart here.
    const std::string data = user_directory(g_get_user_data_dir(), settings.identifier);
    const std::string cache = user_directory(g_get_user_cache_dir(), settings.identifier);
    GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
    context_ = GObjectPtr<WebKitWebContext>(webkit_web_context_new_with_website_data_manager(manager.get()));
    webkit_web_context_set_cache_model(context_.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

    const std::string scheme(settings.app_scheme);
    webkit_web_context_register_uri_scheme(context_.get(), scheme.c_str(), &GtkShell::on_scheme_request, this,
                                           nullptr);
    // Secure: crypto.subtle and other secure-context features; CORS-enabled: fetch, module scripts
    // and workers. Not registered as local: WebKit gives documents of a local scheme an opaque
    // origin, which refuses history.pushState and module workers. No page of another origin is ever
    // loaded (navigation policy), so none could reach the scheme anyway.
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_.get());
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  }

  void build_content_manager(const ShellSettings& settings) {
    content_manager_ = GObjectPtr<WebKitUserContentManager>(webkit_user_content_manager_new());
    const std::string pattern = origin_ + "/*";
    const gchar* const allow_list[] = {pattern.c_str(), nullptr};
    for (const std::string& source : settings.page_scripts) {
      WebKitUserScript* script =
          webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
      webkit_user_content_manager_add_script(content_manager_.get(), script);
      webkit_user_script_unref(script);
    }
    const std::string channel(kMessageChannel);
    webkit_user_content_manager_register_script_message_handler_with_reply(content_manager_.get(),
                                                                         channel.c_str(), nullptr);
    const std::string signal = "script-message-with-reply-received::" + channel;
    g_signal_connect(content_manager_.get(), signal.c_str(), G_CALLBACK(&GtkShell::on_script_message), this);
  }

  void build_view() {
    // Floating reference: the window takes it over when the view is added.
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(),
                                         "user-content-manager", content_manager_.get(), nullptr));
    WebKitSettings* web_settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_developer_extras(web_settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(web_settings, FALSE);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&GtkShell::on_decide_policy), this);
    g_signal_connect(view_, "create", G_CALLBACK(&GtkShell::on_create), this);
    g_signal_connect(view_, "permission-request", G_CALLBACK(&GtkShell::on_permission_request), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&GtkShell::on_web_process_terminated), this);
  }

  void build_window(const ShellSettings& settings) {
    const config::WindowConfig& config = settings.window;
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_set_title(window, std::string(config.title).c_str());
    gtk_window_set_role(window, std::string(config.label).c_str());
    gtk_window_set_default_size(window, config.width, config.height);
    GdkGeometry limits{};
    limits.min_width = config.min_width;
    limits.min_height = config.min_height;
    auto hints = GDK_HINT_MIN_SIZE;
    if (config.max_width && config.max_height) {
      limits.max_width = *config.max_width;
      limits.max_height = *config.max_height;
      hints = static_cast<GdkWindowHints>(hints | GDK_HINT_MAX_SIZE);
    }
    gtk_window_set_geometry_hints(window, nullptr, &limits, hints);
    gtk_window_set_resizable(window, config.resizable);
    gtk_window_set_decorated(window, config.decorations);
    gtk_window_set_deletable(window, config.closable);
    gtk_window_set_accept_focus(window, config.focus);
    gtk_window_set_focus_on_map(window, config.focus);
    gtk_window_set_keep_above(window, config.always_on_top);
    gtk_window_set_keep_below(window, config.always_on_bottom);
    gtk_window_set_skip_taskbar_hint(window, config.skip_taskbar);
    if (config.visible_on_all_workspaces) gtk_window_stick(window);
    if (config.maximized) gtk_window_maximize(window);
    if (config.fullscreen) gtk_window_fullscreen(window);
    set_icon(window, settings.icon_png);

    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "destroy", G_CALLBACK(&GtkShell::on_window_destroyed), this);
  }

  // The current page is on the app's origin; bridge messages and channel messages stay there.
  bool client_origin_current() const {
    const char* uri = webkit_web_view_get_uri(view_);
    return uri != nullptr && is_app_url(uri, origin_);
  }

  // Requests are answered on a small pool of threads (decompressing a large file must not stall
  // the window) and finished on the UI thread, where WebKit objects live.
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_ENCODED, nullptr);
    const bool own_host = uri != nullptr && g_uri_get_host(uri) != nullptr && self->host_ == g_uri_get_host(uri);
    if (uri != nullptr) g_uri_unref(uri);
    if (!own_host) {
      GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found");
      webkit_uri_scheme_request_finish_error(request, error);
      g_error_free(error);
      return;
    }
    auto pending = std::make_unique<PendingRequest>(PendingRequest{
        GObjectPtr<WebKitURISchemeRequest>(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request))),
        webkit_uri_scheme_request_get_path(request)});
    g_thread_pool_push(self->request_pool_, pending.release(), nullptr);  // answer_on_worker takes it back
  }

  struct PendingRequest {
    GObjectPtr<WebKitURISchemeRequest> request;  // released on the UI thread once finished
    std::string path;
  };

  static void answer_on_worker(gpointer pending_data, gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    std::unique_ptr<PendingRequest> taken(static_cast<PendingRequest*>(pending_data));
    // Shared: a task must be copyable. The UI thread finishes the request, or the queue releases it
    // there at shut-down; the request's reference never ends on this thread.
    auto pending = std::shared_ptr<PendingRequest>(std::move(taken));
    SchemeAnswer answer = self->client_.answer_request(pending->path);
    self->ui_tasks_.post([pending, answer = std::move(answer), origin = self->origin_]() mutable {
      finish_request(pending->request.get(), std::move(answer), origin);
    });
  }

  static void finish_request(WebKitURISchemeRequest* request, SchemeAnswer answer, const std::string& origin) {
    using BodyOwner = std::shared_ptr<const void>;
    // The body is handed over where it lies, never copied (the answer says what keeps it alive).
    GBytes* bytes = nullptr;
    if (answer.body_owner) {
      auto owner = std::make_unique<BodyOwner>(std::move(answer.body_owner));
      bytes = g_bytes_new_with_free_func(
          answer.body.data(), answer.body.size(),
          [](gpointer owned) { std::unique_ptr<BodyOwner>(static_cast<BodyOwner*>(owned)); }, owner.get());
      owner.release();  // the bytes own it now
    } else {
      bytes = g_bytes_new_static(answer.body.data(), answer.body.size());
    }
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    const auto length = static_cast<gint64>(g_bytes_get_size(bytes));
    g_bytes_unref(bytes);

    GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), length));
    webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), answer.content_type.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_replace(headers, "Content-Type", answer.content_type.c_str());
    // WebKit checks module scripts, workers and fetches of a custom scheme as cross-origin requests.
    soup_message_headers_replace(headers, "Access-Control-Allow-Origin", origin.c_str());
    for (const auto& [name, value] : answer.headers) {
      soup_message_headers_append(headers, name.c_str(), value.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response.get());
  }

  static gboolean on_script_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                    gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    // Only pages of the app's origin reach the services; the bridge script is not even injected
    // elsewhere, and a message from any other page is refused here.
    if (!self->client_origin_current() || !jsc_value_is_string(value)) {
      webkit_script_message_reply_return_error_message(reply, "The desktop host refused this message.");
      return TRUE;
    }
    gchar* text = jsc_value_to_string(value);
    const std::string message(text);
    g_free(text);

    auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
    self->client_.on_message(message, [pending](std::string reply_json) { pending->answer(reply_json); });
    return TRUE;
  }

  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    const auto target = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? NavigationTarget::new_window
                                                                              : NavigationTarget::main_frame;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri != nullptr && self->client_.allow_navigation(uri, target)) {
      webkit_policy_decision_use(decision);
    } else {
      webkit_policy_decision_ignore(decision);
    }
    return TRUE;
  }

  // No second window: outside addresses were handed over by the new-window policy above.
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

  // The page gets no permission beyond the table: no location, notifications, media or the like.
  static gboolean on_permission_request(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    return TRUE;
  }

  // A crashed page is loaded again; one ended on purpose (the view is going away) is left alone.
  static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    std::fprintf(stderr, "orlenta: the web content process ended (reason %d); reloading\n", static_cast<int>(reason));
    webkit_web_view_reload(view);
  }

  static void on_window_destroyed(GtkWidget*, gpointer data) {
    auto* self = static_cast<GtkShell*>(data);
    self->window_ = nullptr;
    self->view_ = nullptr;
    self->quit();
  }

  static constexpr int kRequestThreads = 2;

  ShellClient& client_;
  std::string origin_;
  std::string host_;
  UiTaskQueue ui_tasks_{nullptr};  // before the pool, whose workers post to it
  GThreadPool* request_pool_;
  GObjectPtr<WebKitWebContext> context_;
  GObjectPtr<WebKitUserContentManager> content_manager_;
  WebKitWebView* view_ = nullptr;  // owned by the window
  GtkWidget* window_ = nullptr;    // owned by GTK until destroyed
  bool running_ = false;
};

}  // namespace

std::variant<std::unique_ptr<Shell>, std::string> create_shell(const ShellSettings& settings, ShellClient& client) {
  // Named by its identifier and product, not by its file (the portable file carries its version):
  // the window class is what desktop entries (StartupWMClass) and task bars match, and on Wayland
  // the program name is the application id, the desktop entry's file name.
  g_set_prgname(std::string(settings.identifier).c_str());
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = g_getenv("DISPLAY");
    return std::string("cannot open display") + (display != nullptr && *display ? std::string(" ") + display : "");
  }
  gdk_set_program_class(std::string(config::kProductName).c_str());
  return std::unique_ptr<Shell>(std::make_unique<GtkShell>(settings, client));
}

}  // namespace orlenta::host
