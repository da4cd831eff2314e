-- wrk script: the top-100 lists of the seeded classic levels, one at random a request.
math.randomseed(7)
request = function()
  return wrk.format("GET", wrk.path .. "db_get_scores.php?lid=" .. math.random(1, 32))
end
