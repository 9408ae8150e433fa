// The peer of the desktop start-up bench: the least a WebKitGTK program does to show a page from a
// custom scheme. One window titled "Baseline", 1280 x 900, whose web view loads an empty document
// (only its background colour set, so that its first paint can be seen) from the scheme "bench".
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace {

constexpr char kEmptyPage[] = "<!doctype html><html><body style=\"background:#faf8f2\"></body></html>";

void answer(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream = g_memory_input_stream_new_from_data(kEmptyPage, sizeof kEmptyPage - 1, nullptr);
  webkit_uri_scheme_request_finish(request, stream, sizeof kEmptyPage - 1, "text/html");
  g_object_unref(stream);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "bench", answer, nullptr, nullptr);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Baseline");
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 900);
  GtkWidget* view = webkit_web_view_new_with_context(context);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bench://app/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
