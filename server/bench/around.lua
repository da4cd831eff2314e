-- wrk script: player-centred classic rankings of random seeded players on random levels.
math.randomseed(7)
request = function()
  local player = math.random(0, 1754)
  local level = math.random(1, 57)
  return wrk.format("GET", wrk.path .. "db_get_scores.php?uid=p" .. player .. "&lid=" .. level)
end
