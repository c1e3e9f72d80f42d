<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Open a photo</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<ol class="progress"><li class="now">Photo</li><li>Detection</li><li>Adjust</li><li>Tuning</li></ol>
<h1>Step 1: open a photo</h1>
<p>Pick a photo of your car. For a good result:</p>
<ul class="checklist"><li>the car is seen <b>from the side</b>, both wheels fully in the picture;</li><li>the photo is sharp and well lit;</li><li><b>AVIF, BMP, HEIC, JPEG, PNG, PPM or WebP</b> file, at least 500 × 200 pixels.</li></ul>
<div class="actions"><a class="button primary big wide" href="app:open">Open a photo</a></div>
<p class="hint">Large photos are scaled down automatically to at most 1000 pixels across.</p>
</body>
</html>
