<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Detect the wheels</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<ol class="progress"><li class="done">Photo</li><li class="now">Detection</li><li>Adjust</li><li>Tuning</li></ol>
<h1>Step 2: detect the wheels</h1>
<p class="lead">Your photo is loaded. korvane will now look for the two wheels of the car and draw a circle around each.</p>
<div class="actions"><a class="button primary big wide" href="app:detect">Detect the wheels</a></div>
<p class="hint">If detection fails, try another photo where the wheels show more clearly, or place the circles yourself:</p>
<div class="actions"><a class="button wide" href="app:wheels_by_hand">Place the wheels by hand</a></div>
<p>Not the right photo? <a class="link" href="app:open">Open another photo</a></p>
</body>
</html>
