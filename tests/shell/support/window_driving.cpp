/*
 * Lets a test wait without blocking GLib: pump_until turns the default main context over by hand,
 * and the other two functions wait through it. page_eval starts a script asynchronously, and its
 * callback can run only while that loop pumps the context. Call all of it from the thread that
 * runs the context.
 */
#include "window_driving.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace window_driving {

bool pump_until(const std::function<bool()>& done, int timeout_ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // FALSE keeps the iteration from blocking, so the deadline is still checked when no event
    // arrives; the sleep stops the loop from spinning.
    g_main_context_iteration(nullptr, FALSE);
    g_usleep(1000);
  }
  return true;
}

void pump_for(int ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The extra second keeps pump_until's own timeout behind this deadline.
  pump_until([&] { return std::chrono::steady_clock::now() > deadline; }, ms + 1000);
}

nlohmann::json page_eval(WebKitWebView* view, const std::string& body, int timeout_ms) {
  struct state {
    bool done = false;
    std::string json;
    std::string error;
  };
  // The callback holds its own reference: it may come after a timeout.
  auto st = std::make_shared<state>();
  auto* keep = new std::shared_ptr<state>(st);
  webkit_web_view_call_async_javascript_function(
      view, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer p) {
        auto* holder = static_cast<std::shared_ptr<state>*>(p);
        auto& s = **holder;
        GError* error = nullptr;
        JSCValue* v = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (v == nullptr) {
          s.error = error ? error->message : "unknown error";
          if (error) g_error_free(error);
        } else {
          char* text = jsc_value_to_json(v, 0);
          s.json = text ? text : "null";
          g_free(text);
          g_object_unref(v);
        }
        s.done = true;
        delete holder;
      },
      keep);
  // EXPECT rather than ASSERT, since gtest's fatal assertions work only in functions returning
  // void; the null return below handles the failure.
  EXPECT_TRUE(pump_until([&] { return st->done; }, timeout_ms)) << "script did not finish: " << body;
  EXPECT_EQ(st->error, "") << body;
  if (!st->done || !st->error.empty()) return nullptr;
  return nlohmann::json::parse(st->json);
}

}  // namespace window_driving
