/*
 * Checks a one-place queue of orders in which a newer order replaces a waiting one. Place returns
 * an answer to wait for, Take hands the waiting order to the builder, and give settles its answer.
 */
#include "presentation/chibi/chibi_figure_order.h"

#include <gtest/gtest.h>

namespace tunora {
namespace {

using Orders = ChibiFigureOrders<std::string, int>;

TEST(ChibiFigureOrdersTest, OnlyTheNewestOrderWaitsAndIsAnswered) {
  Orders orders;
  EXPECT_FALSE(orders.Take()) << "nothing ordered";

  const auto first = orders.Place("first");
  const auto second = orders.Place("second");
  ASSERT_TRUE(first.IsDone()) << "an order overtaken while it waits";
  // The overtaken order is finished but has no value, so its caller isn't left waiting.
  EXPECT_FALSE(first.await_resume());
  EXPECT_FALSE(second.IsDone());

  auto taken = orders.Take();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->order, "second");
  EXPECT_FALSE(orders.IsWaiting());
  EXPECT_FALSE(orders.Take()) << "an order is taken once";

  // One placed while the taken one is built waits for the next build, and leaves the taken one's answer open.
  const auto third = orders.Place("third");
  EXPECT_TRUE(orders.IsWaiting());
  EXPECT_FALSE(second.IsDone());
  // The result reaches the order that was taken, not the newer one still waiting.
  taken->give(7);
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(*second.await_resume(), 7);
  EXPECT_FALSE(third.IsDone());
}

TEST(ChibiFigureOrdersTest, AnOrderDroppedUnansweredFails) {
  Orders orders;
  const auto figure = orders.Place("dropped");
  // Destroying the taken order without calling give settles its answer with no value.
  orders.Take().reset();
  ASSERT_TRUE(figure.IsDone());
  EXPECT_FALSE(figure.await_resume());
}

}  // namespace
}  // namespace tunora
